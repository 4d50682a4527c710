/*
 * Writes the reader's text and paragraphs into the document through one QTextCursor. Show gathers
 * characters of one character format in a buffer, and Flush inserts them with a cached
 * QTextCharFormat. Before NewParagraph starts the next paragraph, FormatParagraph formats the one
 * being closed. Formats, font families, changes of format and paragraph formats each have a cap;
 * past a cap, text takes the format of the run or paragraph before it. Begin opens the edit block
 * that End closes, and End also picks the wrap mode.
 */
#include "rtf/Output.h"

#include "rtf/Tables.h"
#include "rtf/Words.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace qlm::rtf {

Output::Output(QTextDocument& document, const Tables& tables) : cursor_(&document), tables_(tables) {}

void Output::End(bool read) {
  cursor_.endEditBlock();
  // After a failed read only the edit block closes; the wrap option is left as it is.
  if (!read) return;
  QTextDocument& document = *cursor_.document();
  QTextOption option = document.defaultTextOption();
  // Show sets longRun_ once more than kLongestWord characters pass without a blank, hyphen or
  // zero-width space.
  option.setWrapMode(longRun_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
}

QTextCharFormat Output::MakeFormat(const Chars& c) {
  QTextCharFormat format;
  const FontEntry* font = tables_.RunFont(c.font);
  // A missing font, or one refused by KeepFamily, leaves the family unset, so the text shows in
  // the default font.
  if (font != nullptr && KeepFamily(font->name)) format.setFontFamilies({font->name});
  // Sizes are in half-points: 24 gives 12 pt.
  format.setFontPointSize(c.halfPoints / 2.0);
  format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(c.italic);
  format.setFontUnderline(c.underline);
  format.setFontStrikeOut(c.strike);
  // caps 1 means all capitals and 2 means small capitals; any other value leaves capitalization
  // unset.
  if (c.caps == 1) format.setFontCapitalization(QFont::AllUppercase);
  if (c.caps == 2) format.setFontCapitalization(QFont::SmallCaps);
  if (const QColor color = tables_.Color(c.color); color.isValid()) format.setForeground(color);
  // A highlight is drawn over the shading of the text.
  QColor background = tables_.Color(c.highlight);
  // An invalid highlight colour falls back to the shading colour; if both are invalid, no
  // background is set.
  if (!background.isValid()) background = tables_.Color(c.background);
  if (background.isValid()) format.setBackground(background);
  if (c.vertical == 1) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (c.vertical == 2) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  // Word processors raise or lower text by at most its own height.
  if (c.vertical == 0 && c.raise != 0) {
    // The offset is a percentage of the font size: raise 6 at 24 half-points gives 25, and the
    // result is clamped to ±100.
    format.setBaselineOffset(std::clamp(100.0 * c.raise / c.halfPoints, -100.0, 100.0));
  }
  return format;
}

// Whether runs in the font `family` keep it: the document names at most
// kMaxFontFamilies; text in others is shown in the default font.
bool Output::KeepFamily(const QString& family) {
  if (family.isEmpty()) return false;
  // A family already kept stays kept even after the cap is reached.
  if (families_.contains(family)) return true;
  if (families_.size() >= kMaxFontFamilies) return false;
  families_.insert(family);
  return true;
}

void Output::Flush() {
  if (text_.isEmpty()) return;
  // Lone halves of surrogate pairs become replacement characters.
  for (qsizetype i = 0; i < text_.size(); ++i) {
    const QChar ch = text_.at(i);
    // A valid pair is kept and both of its halves are passed over.
    if (ch.isHighSurrogate() && i + 1 < text_.size() && text_.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (ch.isSurrogate()) {
      text_[i] = QChar(QChar::ReplacementCharacter);
    }
  }
  cursor_.insertText(text_, FormatFor(textChars_));
  // Only changes of format count toward kMaxRuns; a flush in the same format as the last run does
  // not.
  if (!(textChars_ == lastRunChars_)) ++runs_;
  lastRunChars_ = textChars_;
  text_.clear();
}

void Output::FormatParagraph(Qt::Alignment align, int left, int right, int first, const Chars& chars) {
  BlockKey key{static_cast<int>(align), left, right, first};
  if (!blockFormats_.contains(key)) {
    if (blockFormats_.size() < static_cast<std::size_t>(kMaxParagraphFormats)) {
      blockFormats_.insert(key);
    } else {
      // Past the cap, the paragraph reuses the key of the one before, which is always in the set.
      key = lastBlock_;
    }
  }
  lastBlock_ = key;
  const auto& [keptAlign, keptLeft, keptRight, keptFirst] = key;
  QTextBlockFormat blockFormat;
  blockFormat.setAlignment(Qt::Alignment(keptAlign));
  // Indents are in twips and are converted to pixels; zero indents stay unset.
  if (keptLeft != 0) blockFormat.setLeftMargin(keptLeft / kTwipsPerPixel);
  if (keptRight != 0) blockFormat.setRightMargin(keptRight / kTwipsPerPixel);
  if (keptFirst != 0) blockFormat.setTextIndent(keptFirst / kTwipsPerPixel);
  cursor_.setBlockFormat(blockFormat);
  // Length 1 means the block holds only its separator. The block char format is set only for such
  // an empty paragraph with nothing buffered, so that its size and font survive.
  if (text_.isEmpty() && cursor_.block().length() <= 1) {
    // RunChars may give the previous run's format when a cap is reached.
    const QTextCharFormat format = FormatFor(RunChars(chars));
    cursor_.setBlockCharFormat(format);
    cursor_.setCharFormat(format);
  }
}

void Output::NewParagraph() {
  Flush();
  cursor_.insertBlock();
  // The paragraph break counts as one character toward the output limit and ends any unbroken run.
  ++outputChars_;
  unbrokenRun_ = 0;
}

}  // namespace qlm::rtf
