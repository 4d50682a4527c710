/*
 * Gives the reader its vocabulary: Words maps the name of each control word it knows, without the
 * backslash, to a WordInfo, and GroupOf sorts each Word into the WordGroup whose part of the
 * reader acts on it. Several names share one Word where the reader treats them alike. A WordInfo
 * can also carry a symbol's character or a numbering word's Numbering, so a single Word such as
 * Symbol or PnNumbering covers many names.
 */
#include "rtf/Words.h"

#include <utility>

namespace qlm::rtf {

// Sorts by the part of the reader that knows how to act, not by what the word changes: \ls and
// \ilvl set a paragraph's list and level, yet go with the list-table words, and \pntext or
// \listtext goes with the old-style list words.
WordGroup GroupOf(Word word) {
  switch (word) {
    // SkipDest stands for every name in the skip list that Words builds, so all of them land in
    // the document group.
    case Word::SkipDest:
    // The document's character set and its code page (\ansicpg) give the code page that text in a
    // font without a character set is read in.
    case Word::Ansi:
    case Word::Mac:
    case Word::Pc:
    case Word::Pca:
    case Word::AnsiCpg:
    // \deff names the font that a run's font -1 stands for, as Tables::RunFont resolves it.
    case Word::Deff:
    case Word::Uc:
    // \bin is here because what follows it is counted binary data, not words or text, and is
    // skipped.
    case Word::Bin: return WordGroup::Document;
    case Word::U:
    case Word::Par:
    case Word::Line:
    case Word::Tab:
    case Word::Symbol: return WordGroup::Text;
    // Each of these changes State::chars, the hidden flag or the kind of characters and their
    // fonts, so it lasts until the group that set it closes.
    case Word::Bold:
    case Word::Italic:
    case Word::Underline:
    case Word::UnderlineNone:
    case Word::Strike:
    case Word::FontSize:
    case Word::Font:
    case Word::ColorFore:
    case Word::Highlight:
    case Word::ColorBack:
    case Word::Plain:
    case Word::Super:
    case Word::Sub:
    case Word::NoSuperSub:
    case Word::Up:
    case Word::Down:
    case Word::Caps:
    case Word::SmallCaps:
    case Word::Hidden:
    // \loch, \hich and \dbch set State::charKind to 0, 1 and 2, and \af gives that kind's font,
    // which chooses the code page the next bytes are read in.
    case Word::LowChars:
    case Word::HighChars:
    case Word::DoubleChars:
    case Word::AssocFont:
    case Word::Direction: return WordGroup::Characters;
    // These set State::para's alignment and its indents in twips; a paragraph's own \li and \fi
    // win over the indents of its list level (Para::hasLeft, hasFirst).
    case Word::Pard:
    case Word::AlignLeft:
    case Word::AlignCenter:
    case Word::AlignRight:
    case Word::AlignJustify:
    case Word::LeftIndent:
    case Word::RightIndent:
    case Word::FirstIndent: return WordGroup::Paragraph;
    // The table words feed Tables: \fcharset and \cpg the code page of the font entry being read,
    // \red, \green and \blue the parts of the colour entry.
    case Word::FontTable:
    case Word::ColorTable:
    case Word::Charset:
    case Word::CodePage:
    case Word::Red:
    case Word::Green:
    case Word::Blue: return WordGroup::Tables;
    case Word::Field:
    case Word::FieldInst:
    case Word::FieldResult:
    case Word::Upr:
    case Word::Ud: return WordGroup::Fields;
    // \chftn is the mark a note shows; the other words give the style and first number of
    // footnotes and endnotes, for the document or a section.
    case Word::NoteMark:
    case Word::NoteNumbering:
    case Word::EndnoteNumbering:
    case Word::NoteStart:
    case Word::EndnoteStart: return WordGroup::Notes;
    // Old-style numbering: \pntext and \listtext hold the number the file wrote, and the \pn words
    // build a ListNumber with its kind, outline level, style, start and the texts before and after
    // it.
    case Word::ListText:
    case Word::Pn:
    case Word::PnLevel:
    case Word::PnBullet:
    case Word::PnBody:
    case Word::PnContinue:
    case Word::PnNumbering:
    case Word::PnStart:
    case Word::PnBefore:
    case Word::PnAfter: return WordGroup::OldLists;
    // The list table and the override table, with \ls and \ilvl, which pick a paragraph's list and
    // level from them; a legal level (\levellegal) shows the numbers of the levels above in Arabic
    // figures.
    case Word::ListTable:
    case Word::OverrideTable:
    case Word::List:
    case Word::ListLevel:
    case Word::LevelText:
    case Word::LevelNumbers:
    case Word::LevelNfc:
    case Word::LevelStart:
    case Word::LevelFollow:
    case Word::LevelLegal:
    case Word::LevelNoRestart:
    case Word::ListId:
    case Word::ListOverride:
    case Word::LfoLevel:
    case Word::OverrideStart:
    case Word::OverrideFormat:
    case Word::Ls:
    case Word::Ilvl: return WordGroup::ListTable;
    // The words that Shapes::ShapeWord switches on.
    case Word::Shape:
    case Word::ShapeInst:
    case Word::ShapeResult:
    case Word::BoxText: return WordGroup::Shapes;
  }
  // Reached only by a Word value the switch does not name, which is then sorted with the document
  // words.
  return WordGroup::Document;
}

// The map is built once, on the first call, in a function-local static whose initialisation C++
// runs exactly once even across threads; its string_view keys point into string literals, which
// live as long as the program.
const std::unordered_map<std::string_view, WordInfo>& Words() {
  static const std::unordered_map<std::string_view, WordInfo> words = [] {
    std::unordered_map<std::string_view, WordInfo> w;
    // Destinations whose content is not part of the text.
    for (std::string_view name : {"pict",        "stylesheet",   "info",
                                  "header",      "headerl",      "headerr",
                                  "headerf",     "footer",       "footerl",
                                  "footerr",     "footerf",      "footnote",
                                  "annotation",  "atnid",        "atnauthor",
                                  "xe",          "tc",           "txe",
                                  "rxe",         "objdata",      "objclass",
                                  "objname",     "revtbl",       "rsidtbl",
                                  "generator",   "themedata",    "colorschememapping",
                                  "datastore",   "latentstyles", "xmlnstbl",
                                  "filetbl",     "pgdsctbl",     "nonshppict",
                                  "template",    "docvar",       "bkmkstart",
                                  "bkmkend",     "fontemb",      "fontfile",
                                  "falt",        "panose",       "mmathPr",
                                  "userprops",   "keycode",      "datafield",
                                  "sp",          "sn",           "sv",
                                  "comment",     "author",       "title",
                                  "subject",     "operator",     "company",
                                  "private",     "ftnsep",       "ftnsepc",
                                  "aftnsep",     "aftnsepc",     "background",
                                  "listpicture", "pnseclvl",     "listname",
                                  "nonesttables"}) {
      // std::unordered_map::emplace leaves an existing key alone, so the first list to name a word
      // decides its meaning, and this skip list comes first. It holds headers, footers, document
      // information, footnote bodies, bookmarks, shape properties, embedded objects and fonts, and
      // the text for readers without nested tables.
      w.emplace(name, WordInfo{Word::SkipDest});
    }
    // Aliases share a Word where the reader does the same for each: every underline style is plain
    // underline, double strike is strike, \cb and \chcbpat are the background, \v and \deleted are
    // hidden, \page, \sect and \row end a paragraph, \cell and \nestcell become tabs, \shpgrp is a
    // shape, \do opens like shape instructions, \dptxbxtext like \shptxt, and \levelnfcn like
    // \levelnfc.
    const std::pair<std::string_view, Word> plain[] = {{"fonttbl", Word::FontTable},
                                                       {"colortbl", Word::ColorTable},
                                                       {"ansi", Word::Ansi},
                                                       {"mac", Word::Mac},
                                                       {"pc", Word::Pc},
                                                       {"pca", Word::Pca},
                                                       {"ansicpg", Word::AnsiCpg},
                                                       {"deff", Word::Deff},
                                                       {"uc", Word::Uc},
                                                       {"u", Word::U},
                                                       {"b", Word::Bold},
                                                       {"i", Word::Italic},
                                                       {"ul", Word::Underline},
                                                       {"uld", Word::Underline},
                                                       {"uldb", Word::Underline},
                                                       {"ulw", Word::Underline},
                                                       {"uldash", Word::Underline},
                                                       {"ulwave", Word::Underline},
                                                       {"ulth", Word::Underline},
                                                       {"ulnone", Word::UnderlineNone},
                                                       {"strike", Word::Strike},
                                                       {"striked", Word::Strike},
                                                       {"fs", Word::FontSize},
                                                       {"f", Word::Font},
                                                       {"cf", Word::ColorFore},
                                                       {"highlight", Word::Highlight},
                                                       {"cb", Word::ColorBack},
                                                       {"chcbpat", Word::ColorBack},
                                                       {"plain", Word::Plain},
                                                       {"super", Word::Super},
                                                       {"sub", Word::Sub},
                                                       {"nosupersub", Word::NoSuperSub},
                                                       {"up", Word::Up},
                                                       {"dn", Word::Down},
                                                       {"caps", Word::Caps},
                                                       {"scaps", Word::SmallCaps},
                                                       {"v", Word::Hidden},
                                                       {"deleted", Word::Hidden},
                                                       {"loch", Word::LowChars},
                                                       {"hich", Word::HighChars},
                                                       {"dbch", Word::DoubleChars},
                                                       {"af", Word::AssocFont},
                                                       {"rtlch", Word::Direction},
                                                       {"ltrch", Word::Direction},
                                                       {"par", Word::Par},
                                                       {"page", Word::Par},
                                                       {"sect", Word::Par},
                                                       {"row", Word::Par},
                                                       {"line", Word::Line},
                                                       {"tab", Word::Tab},
                                                       {"cell", Word::Tab},
                                                       {"nestcell", Word::Tab},
                                                       {"pard", Word::Pard},
                                                       {"ql", Word::AlignLeft},
                                                       {"qc", Word::AlignCenter},
                                                       {"qr", Word::AlignRight},
                                                       {"qj", Word::AlignJustify},
                                                       {"li", Word::LeftIndent},
                                                       {"ri", Word::RightIndent},
                                                       {"fi", Word::FirstIndent},
                                                       {"bin", Word::Bin},
                                                       {"fcharset", Word::Charset},
                                                       {"cpg", Word::CodePage},
                                                       {"red", Word::Red},
                                                       {"green", Word::Green},
                                                       {"blue", Word::Blue},
                                                       {"field", Word::Field},
                                                       {"fldinst", Word::FieldInst},
                                                       {"fldrslt", Word::FieldResult},
                                                       {"upr", Word::Upr},
                                                       {"ud", Word::Ud},
                                                       {"chftn", Word::NoteMark},
                                                       {"ftnstart", Word::NoteStart},
                                                       {"aftnstart", Word::EndnoteStart},
                                                       {"pntext", Word::ListText},
                                                       {"listtext", Word::ListText},
                                                       {"pn", Word::Pn},
                                                       {"pnlvl", Word::PnLevel},
                                                       {"pnlvlblt", Word::PnBullet},
                                                       {"pnlvlbody", Word::PnBody},
                                                       {"pnlvlcont", Word::PnContinue},
                                                       {"pnstart", Word::PnStart},
                                                       {"pntxtb", Word::PnBefore},
                                                       {"pntxta", Word::PnAfter},
                                                       {"shp", Word::Shape},
                                                       {"shpgrp", Word::Shape},
                                                       {"shpinst", Word::ShapeInst},
                                                       {"do", Word::ShapeInst},
                                                       {"shprslt", Word::ShapeResult},
                                                       {"shptxt", Word::BoxText},
                                                       {"dptxbxtext", Word::BoxText},
                                                       {"listtable", Word::ListTable},
                                                       {"list", Word::List},
                                                       {"listlevel", Word::ListLevel},
                                                       {"leveltext", Word::LevelText},
                                                       {"levelnumbers", Word::LevelNumbers},
                                                       {"levelnfc", Word::LevelNfc},
                                                       {"levelnfcn", Word::LevelNfc},
                                                       {"levelstartat", Word::LevelStart},
                                                       {"levelfollow", Word::LevelFollow},
                                                       {"levellegal", Word::LevelLegal},
                                                       {"levelnorestart", Word::LevelNoRestart},
                                                       {"listid", Word::ListId},
                                                       {"listoverridetable", Word::OverrideTable},
                                                       {"listoverride", Word::ListOverride},
                                                       {"lfolevel", Word::LfoLevel},
                                                       {"listoverridestartat", Word::OverrideStart},
                                                       {"listoverrideformat", Word::OverrideFormat},
                                                       {"ls", Word::Ls},
                                                       {"ilvl", Word::Ilvl}};
    // Each name here carries only its Word, with the rest of WordInfo at its defaults.
    for (const auto& [name, word] : plain) w.emplace(name, WordInfo{word});
    // Symbol words with the UTF-16 unit each stands for: dashes, the bullet, curly quotes, sized
    // spaces, zero-width joiners and direction marks, all in the Basic Multilingual Plane, so one
    // char16_t holds each.
    const std::pair<std::string_view, char16_t> symbols[] = {
        {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
        {"zwj", 0x200D},       {"zwnj", 0x200C},      {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
    // Each becomes a Symbol word, with its character as the second member of WordInfo.
    for (const auto& [name, symbol] : symbols) w.emplace(name, WordInfo{Word::Symbol, symbol});
    // Footnote and endnote numbering, for the document (\ftnn, \aftnn) and a section.
    const std::tuple<std::string_view, Word, Numbering> notes[] = {
        {"ftnnar", Word::NoteNumbering, Numbering::Arabic},
        {"ftnnrlc", Word::NoteNumbering, Numbering::LowerRoman},
        {"ftnnruc", Word::NoteNumbering, Numbering::UpperRoman},
        {"ftnnalc", Word::NoteNumbering, Numbering::LowerLetter},
        {"ftnnauc", Word::NoteNumbering, Numbering::UpperLetter},
        {"ftnnchi", Word::NoteNumbering, Numbering::Symbols},
        {"sftnnar", Word::NoteNumbering, Numbering::Arabic},
        {"sftnnrlc", Word::NoteNumbering, Numbering::LowerRoman},
        {"sftnnruc", Word::NoteNumbering, Numbering::UpperRoman},
        {"sftnnalc", Word::NoteNumbering, Numbering::LowerLetter},
        {"sftnnauc", Word::NoteNumbering, Numbering::UpperLetter},
        {"sftnnchi", Word::NoteNumbering, Numbering::Symbols},
        {"aftnnar", Word::EndnoteNumbering, Numbering::Arabic},
        {"aftnnrlc", Word::EndnoteNumbering, Numbering::LowerRoman},
        {"aftnnruc", Word::EndnoteNumbering, Numbering::UpperRoman},
        {"aftnnalc", Word::EndnoteNumbering, Numbering::LowerLetter},
        {"aftnnauc", Word::EndnoteNumbering, Numbering::UpperLetter},
        {"aftnnchi", Word::EndnoteNumbering, Numbering::Symbols},
        {"saftnnar", Word::EndnoteNumbering, Numbering::Arabic},
        {"saftnnrlc", Word::EndnoteNumbering, Numbering::LowerRoman},
        {"saftnnruc", Word::EndnoteNumbering, Numbering::UpperRoman},
        {"saftnnalc", Word::EndnoteNumbering, Numbering::LowerLetter},
        {"saftnnauc", Word::EndnoteNumbering, Numbering::UpperLetter},
        {"saftnnchi", Word::EndnoteNumbering, Numbering::Symbols}};
    // The 0 fills the character slot these words don't use, so the Numbering goes third: \ftnnrlc
    // gives footnotes lower-case Roman numerals, \saftnnchi gives a section's endnotes symbols.
    for (const auto& [name, word, numbering] : notes) w.emplace(name, WordInfo{word, 0, numbering});
    // Old-style \pn number styles: the ordinal and cardinal styles (\pnord, \pncard and their text
    // forms) are all read as plain Arabic figures, while the Roman and letter styles keep their
    // own.
    const std::pair<std::string_view, Numbering> pnNumberings[] = {
        {"pndec", Numbering::Arabic},      {"pnord", Numbering::Arabic},        {"pncard", Numbering::Arabic},
        {"pnordt", Numbering::Arabic},     {"pncardt", Numbering::Arabic},      {"pnlcrm", Numbering::LowerRoman},
        {"pnucrm", Numbering::UpperRoman}, {"pnlcltr", Numbering::LowerLetter}, {"pnucltr", Numbering::UpperLetter}};
    // All of them share PnNumbering; only the Numbering carried in their WordInfo tells them
    // apart.
    for (const auto& [name, numbering] : pnNumberings) w.emplace(name, WordInfo{Word::PnNumbering, 0, numbering});
    return w;
  }();
  return words;
}

}  // namespace qlm::rtf
