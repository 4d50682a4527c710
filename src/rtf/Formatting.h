#pragma once
// The words of character and paragraph formatting, which change the state of the group
// they stand in. Inline: the reader meets them more often than any others.

#include "rtf/ReaderState.h"
#include "rtf/Tables.h"
#include "rtf/Words.h"

#include <algorithm>
#include <cstddef>

namespace qlm::rtf {

// Character formatting: the format of the runs of text that follow in the group `s`. In
// the font table, \f starts an entry of `tables` instead.
inline void CharactersWord(const WordInfo& info, bool hasParam, int value, State& s, Tables& tables) {
  const bool on = !hasParam || value != 0;
  Chars& c = s.chars;
  switch (info.word) {
    case Word::Bold: c.bold = on; break;
    case Word::Italic: c.italic = on; break;
    case Word::Underline: c.underline = on; break;
    case Word::UnderlineNone: c.underline = false; break;
    case Word::Strike: c.strike = on; break;
    case Word::FontSize: c.halfPoints = hasParam && value > 0 ? std::min(value, 3276) : 24; break;
    case Word::Font:
      if (s.dest == Dest::FontTable) {
        tables.StartFont(value);
      } else if (hasParam) {
        c.font = value;
        if (s.charKind >= 0) s.kindFonts[static_cast<std::size_t>(s.charKind)] = value;
      }
      break;
    case Word::ColorFore: c.color = std::max(value, 0); break;
    case Word::Highlight: c.highlight = std::max(value, 0); break;
    case Word::ColorBack: c.background = std::max(value, 0); break;
    case Word::Plain: s.PlainCharacters(); break;
    case Word::Super: c.vertical = 1; break;
    case Word::Sub: c.vertical = 2; break;
    case Word::NoSuperSub:
      c.vertical = 0;
      c.raise = 0;
      break;
    case Word::Up: c.raise = hasParam ? std::clamp(value, -3276, 3276) : 6; break;
    case Word::Down: c.raise = hasParam ? -std::clamp(value, -3276, 3276) : -6; break;
    case Word::Caps: c.caps = on ? 1 : 0; break;
    case Word::SmallCaps: c.caps = on ? 2 : 0; break;
    case Word::Hidden: s.hidden = on; break;
    case Word::LowChars: s.charKind = 0; break;
    case Word::HighChars: s.charKind = 1; break;
    case Word::DoubleChars: s.charKind = 2; break;
    case Word::AssocFont:
      if (hasParam && s.charKind >= 0) s.kindFonts[static_cast<std::size_t>(s.charKind)] = value;
      break;
    // The \af after \rtlch or \ltrch is the font of right-to-left text, of no kind.
    case Word::Direction: s.charKind = -1; break;
    default: break;
  }
}

// Paragraph formatting: alignment and indents of the paragraph the words stand in. False
// for a word that changes neither.
inline bool ParagraphWord(Word word, int value, Para& para) {
  switch (word) {
    case Word::Pard: para = Para{}; break;
    case Word::AlignLeft: para.align = Qt::AlignLeft; break;
    case Word::AlignCenter: para.align = Qt::AlignHCenter; break;
    case Word::AlignRight: para.align = Qt::AlignRight; break;
    case Word::AlignJustify: para.align = Qt::AlignJustify; break;
    case Word::LeftIndent:
      para.left = std::clamp(value, 0, kMaxIndentTwips);
      para.hasLeft = true;
      break;
    case Word::RightIndent: para.right = std::clamp(value, 0, kMaxIndentTwips); break;
    case Word::FirstIndent:
      para.first = std::clamp(value, -kMaxIndentTwips, kMaxIndentTwips);
      para.hasFirst = true;
      break;
    default: return false;
  }
  return true;
}

}  // namespace qlm::rtf
