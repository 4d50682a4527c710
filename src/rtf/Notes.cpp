/*
 * Keeps two separate note counters, one for footnotes and one for endnotes, each with its own
 * numbering style and start. NumberingWord sets the style or the start from the document's control
 * words, and NextMark writes the current count in that style and then moves the count on.
 * NextNoteIsEndnote looks at most 64 bytes ahead of a note mark to decide which of the two
 * counters the mark draws from.
 */
#include "rtf/Notes.h"

#include "rtf/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace qlm::rtf {

void Notes::NumberingWord(const WordInfo& info, bool hasParam, int value) {
  switch (info.word) {
    case Word::NoteNumbering: noteNumbering_ = info.numbering; break;
    case Word::EndnoteNumbering: endnoteNumbering_ = info.numbering; break;
    case Word::NoteStart:
      // A start without a parameter leaves the count as it is; a given one is clamped to
      // 0..100000.
      if (hasParam) noteNext_ = std::clamp(value, 0, 100'000);
      break;
    case Word::EndnoteStart:
      if (hasParam) endnoteNext_ = std::clamp(value, 0, 100'000);
      break;
    default: break;
  }
}

QString Notes::NextMark(bool endnote) {
  int& next = endnote ? endnoteNext_ : noteNext_;
  const QString mark = NumberText(next, endnote ? endnoteNumbering_ : noteNumbering_);
  // The mark is taken before counting on, so a start of 5 gives 5, then 6. The count stops at
  // 1,000,000 so that it cannot overflow.
  if (next < 1'000'000) ++next;
  return mark;
}

bool NextNoteIsEndnote(const char* p, const char* end) {
  const char* q = p;
  const char* const limit = p + std::min<std::ptrdiff_t>(end - p, 64);
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Closing braces are skipped too, so that a mark in a group of its own reaches the note group
  // after it.
  auto skipBlanks = [&] {
    while (q < limit && (*q == ' ' || *q == '\r' || *q == '\n' || *q == '}')) ++q;
  };
  auto take = [&](std::string_view word) {
    // On a mismatch, or when too few bytes remain before the limit, q stays where it was.
    if (limit - q < static_cast<std::ptrdiff_t>(word.size()) || std::string_view(q, word.size()) != word) {
      return false;
    }
    q += word.size();
    return true;
  };
  skipBlanks();
  if (!take("{")) return false;
  // The \* is optional, so its result is not checked.
  take("\\*");
  // A letter right after the word means a longer control word, not \footnote.
  if (!take("\\footnote") || (q < limit && isLetter(*q))) return false;
  while (q < limit && *q == ' ') ++q;
  return take("\\ftnalt") && !(q < limit && isLetter(*q));
}

}  // namespace qlm::rtf
