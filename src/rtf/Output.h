#pragma once
// What the RTF reader puts into the document: the text in runs of one character format,
// and the paragraphs' formats, within the limits of what the document keeps (Rtf.h).

#include "rtf/ReaderState.h"
#include "rtf/Rtf.h"

#include <QSet>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstddef>
#include <set>
#include <tuple>
#include <unordered_map>

class QTextDocument;

namespace qlm::rtf {

class Tables;

class Output {
 public:
  // Into `document`, in the fonts and colours of `tables` as they stand when each format
  // is first needed.
  Output(QTextDocument& document, const Tables& tables);

  // The document is written as one edit, which ends with End: Qt otherwise redoes work on
  // the whole paragraph after every run of text, which makes a paragraph of many short
  // runs take forever. After a whole document (`read`), the document wraps its lines.
  void Begin() { cursor_.beginEditBlock(); }
  void End(bool read);

  // The characters the document holds, paragraph ends counted.
  qsizetype Shown() const { return outputChars_; }
  bool Full() const { return outputChars_ >= kMaxOutputChars; }

  // One character of text in `chars`; false, and nothing shown, when the document is full.
  bool Show(char16_t unit, const Chars& chars) {
    if (Full()) return false;
    if (text_.isEmpty() || !(textChars_ == chars)) {
      const Chars run = RunChars(chars);
      if (!text_.isEmpty() && !(run == textChars_)) Flush();
      if (text_.isEmpty()) textChars_ = run;
    }
    text_.append(QChar(unit));
    ++outputChars_;
    if (QChar::isSpace(unit) || unit == 0x200B || unit == u'-') {
      unbrokenRun_ = 0;
    } else if (++unbrokenRun_ > kLongestWord) {
      longRun_ = true;
    }
    return true;
  }
  // Puts the text gathered into the document.
  void Flush();
  // Gives the paragraph being closed its alignment and indents (twips), and an empty one
  // the character format `chars`, so that its size and font survive. The document keeps
  // at most kMaxParagraphFormats sets of alignment and indents; past them, a paragraph
  // takes those of the one before.
  void FormatParagraph(Qt::Alignment align, int left, int right, int first, const Chars& chars);
  // The paragraph ends: a new one starts.
  void NewParagraph();

 private:
  // Text laid out to a width that looks for the last word boundary of each line takes
  // time that grows with the square of a run without one: a million characters without
  // a blank took minutes. Past this many, the document wraps anywhere instead.
  static constexpr qsizetype kLongestWord = 2000;

  // The character format a run of text in `wanted` gets. The document keeps at most
  // kMaxCharFormats formats and kMaxRuns changes of format: past either, the text goes
  // on in the format of the run before it, so that it is all kept.
  Chars RunChars(const Chars& wanted) {
    const Chars& current = text_.isEmpty() ? lastRunChars_ : textChars_;
    if (wanted == current) return wanted;
    if (runs_ >= kMaxRuns) return current;
    if (formats_.contains(wanted)) return wanted;
    if (formats_.size() >= static_cast<std::size_t>(kMaxCharFormats)) return current;
    formats_.emplace(wanted, MakeFormat(wanted));
    return wanted;
  }
  const QTextCharFormat& FormatFor(const Chars& chars) {
    auto it = formats_.find(chars);
    if (it == formats_.end()) it = formats_.emplace(chars, MakeFormat(chars)).first;
    return it->second;
  }
  QTextCharFormat MakeFormat(const Chars& c);
  bool KeepFamily(const QString& family);

  // Alignment and left, right and first-line indents of a paragraph.
  using BlockKey = std::tuple<int, int, int, int>;

  QTextCursor cursor_;
  const Tables& tables_;
  // The text not yet put into the document and its format; the format of the last run
  // put there; the formats, changes of format, font families and paragraph formats the
  // document has.
  QString text_;
  Chars textChars_;
  Chars lastRunChars_;
  std::unordered_map<Chars, QTextCharFormat, CharsHash> formats_;
  qsizetype runs_ = 0;
  QSet<QString> families_;
  std::set<BlockKey> blockFormats_;
  BlockKey lastBlock_{static_cast<int>(Qt::AlignLeft), 0, 0, 0};
  qsizetype outputChars_ = 0;
  qsizetype unbrokenRun_ = 0;  // characters since the last blank or hyphen
  bool longRun_ = false;
};

}  // namespace qlm::rtf
