#pragma once
// Our own RTF writer and reader for the log files (.bsm) and the log viewer. No widget
// here: both work on a QTextDocument, the content of a rich-text box.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace qlm::rtf {

// The reader's limits. A log is a few hundred short lines; these leave room for any
// ordinary document while keeping a hostile file from eating the machine.
inline constexpr qsizetype kMaxInputBytes = 32 * 1024 * 1024;
inline constexpr int kMaxGroupDepth = 256;
// Characters and paragraphs in the document read.
inline constexpr qsizetype kMaxOutputChars = 2'000'000;
inline constexpr qsizetype kMaxParagraphs = 100'000;
// What the document read keeps of the formatting, whatever the file asks for: each of
// these costs the document memory, and the viewer time when it lays the text out.
// Distinct character formats, changes of character format from one run of text to the
// next, font families, and distinct sets of a paragraph's alignment and indents.
inline constexpr int kMaxCharFormats = 1000;
inline constexpr qsizetype kMaxRuns = 100'000;
inline constexpr qsizetype kMaxFontFamilies = 64;
inline constexpr int kMaxParagraphFormats = 1000;

// Writes the whole document as standard RTF (windows-1252 code page): a font table
// with every font family used, a colour table with every colour used, then the
// paragraphs, separated by \par, each with its alignment and indents (\li \ri \fi) and
// the full character format of its mark (\plain \f \fs \b \i \ul \strike \cf \chcbpat
// \highlight \super \sub \up \dn \caps \scaps), so no reader has to carry a format over
// from the paragraph before; runs in another format are groups of their own. Tabs are
// written as \tab and line breaks inside a paragraph as \line.
// Every character outside 7-bit ASCII is written as \uN followed by one fallback byte
// (\uc1) in hex: its windows-1252 byte, or '?' (\'3f) when that code page lacks it.
// Sizes are written in whole half-points, rounded to the nearest (half up), so the
// log's 9.75 pt becomes \fs20 and reads back as 10 pt.
QByteArray Write(const QTextDocument& document);

// Reads an RTF document into `document`, which is cleared first. Returns an empty
// string on success; otherwise a message for the player, and the document is left
// empty: the file is empty, is not RTF (it must start with "{\rtf"; a UTF-8 byte-order
// mark and blanks before it are allowed), is larger than kMaxInputBytes, nests groups
// deeper than kMaxGroupDepth, holds more than kMaxOutputChars characters or
// kMaxParagraphs paragraphs, or shows text in a code page that no decoder of this
// machine reads (Mac Japanese, code page 10001, with Debian 12's Qt and ICU).
// The bytes of the text are read in the code page of their font's character set, the
// Western one (\fcharset0) being windows-1252 whatever the document's code page; the
// font is that of the kind of characters \loch, \hich or \dbch names, where \af gives
// one. Text in a font without a character set is in the document's code page.
// Unknown control words and destinations are skipped; fields show their result, and a
// field without one what word processors show (the display text of a MACROBUTTON, the
// text of an EQ formula without its ruby); the Unicode half of \upr is shown; hidden (\v)
// and deleted text is not; footnotes and endnotes show their numbered mark only; pictures
// and binary data are skipped, and so is the text for readers without nested tables
// (\nonesttables); the text of text boxes in shapes (\shptxt) and drawing objects
// (\dptxbxtext) is shown as paragraphs of their own where the shape stands, which are no
// list items: the rest of the paragraph they interrupt follows them without a number.
// List items are numbered as word processors number them: from the list table (\ls,
// \ilvl, with each level's number format, text, start and indents; each list override
// counting on its own, with the current numbers of the levels above, in Arabic figures
// for a legal level) where the file has one, otherwise with the number the file wrote
// (\pntext, \listtext; a bullet in a symbol font as the bullet it looks like), otherwise
// from the item's old-style \pn definition, each outline level counting on its own and
// counting the items whose number is written too. Formatting beyond kMaxCharFormats,
// kMaxRuns, kMaxFontFamilies or kMaxParagraphFormats is dropped (the text goes on in the format before it, or in the
// default font); the text itself is always kept. A \'h escape with fewer than two hex digits is dropped; a \u number
// outside 16 bits reads as U+FFFD, and so do U+FDD0 and U+FDD1, which the document keeps for itself. The document wraps
// its lines at word boundaries, or anywhere when it holds a run of more than 2,000 characters without a blank or
// hyphen, which would take the layout minutes otherwise (its default text option). A file cut short, with groups still
// open at its end, is not an error: what was read up to there is shown, as word processors do. Anything after the
// closing brace of the outermost group is ignored.
QString Read(const QByteArray& data, QTextDocument& document);

}  // namespace qlm::rtf
