/*
 * Fills the font and colour tables entry by entry: each part of a colour is clamped to 0–255 and
 * kept until ';' commits the entry, and both tables stop growing at 10,000 entries.
 */
#include "rtf/Tables.h"

#include "rtf/CodePages.h"
#include "rtf/Numbers.h"

#include <algorithm>

namespace qlm::rtf {

void Tables::SetCharset(int charset) {
  tableCodePage_ = CharsetCodePage(charset);
  tableSymbol_ = charset == 2;
}

void Tables::CommitFont() {
  const QString name = fontName_.trimmed();
  fontName_.clear();
  // A full table can still replace a number it already holds.
  if (fonts_.size() >= 10000 && !fonts_.contains(tableFont_)) return;
  fonts_[tableFont_] = FontEntry{name, tableCodePage_, tableSymbol_ || IsSymbolFamily(name)};
}

void Tables::SetColorPart(Part part, int value) {
  int& kept = part == Part::Red ? redValue_ : part == Part::Green ? greenValue_ : blueValue_;
  kept = std::clamp(value, 0, 255);
}

void Tables::CommitColor() {
  if (colors_.size() < 10000) {
    // An entry with no values at all is the automatic colour.
    if (redValue_ < 0 && greenValue_ < 0 && blueValue_ < 0) {
      colors_.emplace_back();
    } else {
      // A part left out reads as 0, so "\red255;" is pure red.
      colors_.emplace_back(std::max(redValue_, 0), std::max(greenValue_, 0), std::max(blueValue_, 0));
    }
  }
  ResetColorEntry();
}

}  // namespace qlm::rtf
