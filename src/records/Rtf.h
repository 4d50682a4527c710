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
// deeper than kMaxGroupDepth, or holds more than kMaxOutputChars characters or
// kMaxParagraphs paragraphs. Unknown control words and destinations are skipped;
// fields show their result only; the Unicode half of \upr is shown; hidden (\v) and
// deleted text is not; footnotes and endnotes show their numbered mark only; pictures
// and binary data are skipped. A list item whose written number (\pntext, \listtext) is
// missing or blank gets one made from its old-style \pn definition. A \'h escape with
// fewer than two hex digits is dropped; a \u number outside 16 bits reads as U+FFFD, and
// so do U+FDD0 and U+FDD1, which the document keeps for itself.
// The document wraps its lines at word boundaries, or anywhere when it holds a run of
// more than 2,000 characters without a blank or hyphen, which would take the layout
// minutes otherwise (its default text option).
// A file cut short, with groups still open at its end, is not an error: what was read
// up to there is shown, as word processors do. Anything after the closing brace of
// the outermost group is ignored.
QString Read(const QByteArray& data, QTextDocument& document);

}  // namespace qlm::rtf
