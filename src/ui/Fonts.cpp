#include "ui/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace qlm {

void RegisterFonts() {
  // TeX Gyre Chorus comes with the fonts-texgyre package.
  const QString standIn = QStringLiteral("TeX Gyre Chorus");
  if (!QFont::substitutes(kWindowFont).contains(standIn)) {
    QFont::insertSubstitution(kWindowFont, standIn);
  }
}

void NarrowToFit(QLabel& label) {
  QFont font = label.font();
  font.setStretch(100);
  const int room = label.contentsRect().width();
  for (int stretch = 100; stretch >= 70; --stretch) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(label.text()) <= room) break;
  }
  label.setFont(font);
}

}  // namespace qlm
