#include "ui/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <utility>

namespace qlm {

void RegisterFonts() {
  // The stand-ins come with the packages fonts-texgyre and fonts-liberation2; Liberation
  // Serif is drawn to Times New Roman's measures, so that a caption wraps and fits as
  // it was laid out. Naming them draws the same on every machine that lacks the face
  // asked for, and spares the search through every installed face for the nearest one.
  // A machine that has the face asked for uses it.
  const std::pair<QString, QString> standIns[] = {
      {kWindowFont, QStringLiteral("TeX Gyre Chorus")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
  };
  for (const auto& [face, standIn] : standIns) {
    if (!QFont::substitutes(face).contains(standIn)) QFont::insertSubstitution(face, standIn);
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
