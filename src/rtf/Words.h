#pragma once
// The control words the RTF reader knows, and the measures RTF writes in.

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace qlm::rtf {

// Twips in one pixel at 96 dots per inch: block margins are kept in pixels.
constexpr double kTwipsPerPixel = 15.0;
// Indents beyond 22 inches (the widest paper) are cut to that.
constexpr int kMaxIndentTwips = 31680;

// How a list or note number is written.
enum class Numbering : std::uint8_t {
  Arabic,
  LowerRoman,
  UpperRoman,
  LowerLetter,
  UpperLetter,
  Symbols,
  Ordinal,
  LeadingZero,
  None
};

enum class Word : std::uint8_t {
  SkipDest,
  FontTable,
  ColorTable,
  Ansi,
  Mac,
  Pc,
  Pca,
  AnsiCpg,
  Deff,
  Uc,
  U,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Strike,
  FontSize,
  Font,
  ColorFore,
  Highlight,
  ColorBack,
  Plain,
  Super,
  Sub,
  NoSuperSub,
  Up,
  Down,
  Caps,
  SmallCaps,
  Hidden,
  LowChars,  // \loch, \hich, \dbch: the kind of characters that follow, each with a
  HighChars,  // font of its own (\af)
  DoubleChars,
  AssocFont,
  Direction,
  Par,
  Line,
  Tab,
  Pard,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  LeftIndent,
  RightIndent,
  FirstIndent,
  Bin,
  Charset,
  CodePage,
  Red,
  Green,
  Blue,
  Symbol,
  Field,
  FieldInst,
  FieldResult,
  Upr,
  Ud,
  NoteMark,
  NoteNumbering,
  EndnoteNumbering,
  NoteStart,
  EndnoteStart,
  ListText,
  Pn,
  PnLevel,
  PnBullet,
  PnBody,
  PnContinue,
  PnNumbering,
  PnStart,
  PnBefore,
  PnAfter,
  Shape,
  ShapeInst,
  ShapeResult,
  BoxText,
  ListTable,
  List,
  ListLevel,
  LevelText,
  LevelNumbers,
  LevelNfc,
  LevelStart,
  LevelFollow,
  LevelLegal,
  LevelNoRestart,
  ListId,
  OverrideTable,
  ListOverride,
  LfoLevel,
  OverrideStart,
  OverrideFormat,
  Ls,
  Ilvl,
};

// The kinds of control word; the reader has one procedure for each.
enum class WordGroup : std::uint8_t {
  Document,  // code page, default font, \uc, skipped destinations, binary data
  Text,  // characters and breaks: \u, \emdash, \par, \line, \tab
  Characters,  // character formatting
  Paragraph,  // paragraph formatting
  Tables,  // the font and colour tables
  Fields,  // fields and \upr
  Notes,  // footnote and endnote marks
  OldLists,  // old-style list numbers (\pn) and written list numbers (\listtext)
  ListTable,  // the list and list override tables, \ls and \ilvl
  Shapes,  // shapes and drawing objects
};

// The kind a control word belongs to.
WordGroup GroupOf(Word word);

struct WordInfo {
  Word word;
  char16_t symbol = 0;  // for Word::Symbol
  Numbering numbering = Numbering::Arabic;  // for the numbering words
  WordGroup group = GroupOf(word);
};

// The table of the control words the reader knows, by name.
const std::unordered_map<std::string_view, WordInfo>& Words();

}  // namespace qlm::rtf
