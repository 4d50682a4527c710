#pragma once
// What the parts of the RTF reader share: where the text of a group goes, and the
// paragraph and character properties a group saves on '{' and gets back on '}'.

#include "rtf/Words.h"

#include <QString>
#include <Qt>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace qlm::rtf {

// Where the text of a group goes.
enum class Dest : std::uint8_t {
  Text,  // the document
  Skip,  // nowhere
  FontTable,
  ColorTable,
  PnDef,  // an old-style list number's definition (\pn), and the texts before
  PnBefore,  // and after its number
  PnAfter,
  FieldInst,  // a field's instruction, kept for a field that brings no result
  Shape,  // a shape or drawing object: only the text of its text box is shown
  ListTable,  // the list table: its lists, their levels, each level's text and the
  List,  // places of the numbers in that text
  ListLevel,
  LevelText,
  LevelNumbers,
  OverrideTable,  // the list override table: the list each \ls number stands for
  Override,
  OverrideLevel,
};

// The longest text before or after a list number, of a list item's written number, and
// of a list level's text.
inline constexpr qsizetype kMaxListText = 64;
// The levels of a list.
inline constexpr int kListLevels = 9;

// Paragraph numbering as the old-style \pn words give it: the kind of number and its
// outline level (0 for \pnlvlbody, 1 to 9 for \pnlvlN), with its texts before and after.
struct ListNumber {
  enum class Kind : std::uint8_t { None, Numbered, Bullet, Continue };
  Kind kind = Kind::None;
  int level = 0;
  Numbering numbering = Numbering::Arabic;
  int start = 1;
  QString before;
  QString after;
};

// Paragraph properties.
struct Para {
  Qt::Alignment align = Qt::AlignLeft;
  int left = 0;  // twips
  int right = 0;
  int first = 0;
  // Indents stated for the paragraph itself, which win over those of its list level.
  bool hasLeft = false;
  bool hasFirst = false;
  // The list of the list table that numbers the paragraph (\ls), and its level (\ilvl).
  bool inList = false;
  int list = 0;
  int level = 0;
  ListNumber pn;
};

// The character format of a run.
struct Chars {
  int font = -1;  // -1: the document's default font (\deff)
  int halfPoints = 24;
  int color = 0;
  int highlight = 0;
  int background = 0;
  int raise = 0;  // half-points, negative for lowered text
  std::uint8_t vertical = 0;
  std::uint8_t caps = 0;  // 1 all capitals, 2 small capitals
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool operator==(const Chars&) const = default;
};

struct CharsHash {
  std::size_t operator()(const Chars& c) const {
    const int flags = c.vertical | c.caps << 8 | int(c.bold) << 16 | int(c.italic) << 17 | int(c.underline) << 18 |
                      int(c.strike) << 19;
    std::size_t hash = 0;
    for (const int value : {c.font, c.halfPoints, c.color, c.highlight, c.background, c.raise, flags}) {
      hash = hash * 1'000'003u ^ std::hash<int>()(value);
    }
    return hash;
  }
};

// The state that a group saves on '{' and gets back on '}'.
struct State {
  Dest dest = Dest::Text;
  // Where the result of a field (\fldrslt) or the Unicode half of \upr (\ud) goes: the
  // destination the field or \upr stands in, once one has been met.
  Dest resultDest = Dest::Skip;
  bool hasResultDest = false;
  bool hidden = false;  // hidden or deleted text: not shown
  bool listText = false;  // the number of a list item as written by the word processor
  int uc = 1;
  Chars chars;
  Para para;
  // The kind of characters that follow (\loch 0, \hich 1, \dbch 2; -1 when none is named)
  // and the font of each kind (\af, or \f after the kind), which the bytes of the text are
  // read in: Word names all three before each run of text.
  std::int8_t charKind = -1;
  std::array<int, 3> kindFonts{-1, -1, -1};

  void PlainCharacters() {
    chars = Chars{};
    hidden = false;
    charKind = -1;
    kindFonts = {-1, -1, -1};
  }
};

}  // namespace qlm::rtf
