#pragma once
// The font table and the colour table of the document being read, as the reader meets
// their entries, and the document's default font (\deff).

#include <QColor>
#include <QString>

#include <map>
#include <vector>

namespace qlm::rtf {

struct FontEntry {
  QString name;
  int codePage = 0;  // 0: the document's
  bool symbol = false;  // a symbol font (\fcharset2, Symbol, Wingdings)
};

class Tables {
 public:
  // ---- the font table: \f starts an entry, \fcharset and \cpg give its code page, the
  // text is its name, and ';' (or the end of its group) ends it.
  void StartFont(int number) {
    EndFont();
    tableFont_ = number;
    tableCodePage_ = 0;
    tableSymbol_ = false;
  }
  void SetCharset(int charset);
  void SetCodePage(int codePage) { tableCodePage_ = codePage; }
  // The code page of the entry being read (0: the document's).
  int EntryCodePage() const { return tableCodePage_; }
  void AppendToName(QChar c) {
    if (fontName_.size() < 256) fontName_.append(c);
  }
  // The entry ends where its name does, if it has one.
  void EndFont() {
    if (!fontName_.isEmpty()) CommitFont();
  }
  // The entry ends at its ';', with or without a name.
  void CommitFont();

  void SetDefaultFont(int number) { defaultFont_ = number; }
  // The font of that number, or nullptr when the table has none.
  const FontEntry* Font(int number) const {
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
  }
  // The font of a run's \f, where -1 is the document's default font.
  const FontEntry* RunFont(int number) const { return Font(number < 0 ? defaultFont_ : number); }
  int DefaultFont() const { return defaultFont_; }

  // ---- the colour table: \red, \green and \blue give an entry's parts, ';' ends it.
  void StartColors() { ResetColorEntry(); }
  enum class Part { Red, Green, Blue };
  void SetColorPart(Part part, int value);
  void CommitColor();
  // The colour of that number; invalid for the automatic colour and numbers beyond the table.
  QColor Color(int index) const {
    if (index > 0 && index < static_cast<int>(colors_.size())) return colors_[static_cast<std::size_t>(index)];
    return QColor();
  }

 private:
  void ResetColorEntry() { redValue_ = greenValue_ = blueValue_ = -1; }

  int defaultFont_ = 0;
  std::map<int, FontEntry> fonts_;
  int tableFont_ = 0;
  int tableCodePage_ = 0;
  bool tableSymbol_ = false;
  QString fontName_;
  std::vector<QColor> colors_;
  int redValue_ = -1;
  int greenValue_ = -1;
  int blueValue_ = -1;
};

}  // namespace qlm::rtf
