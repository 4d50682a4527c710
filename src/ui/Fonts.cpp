#include "ui/Fonts.h"

#include "ui/GameWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

// The faces the game's windows are drawn in, compiled into this static library (see
// src/CMakeLists.txt): registered by hand.
static void RegisterFaceResources() { Q_INIT_RESOURCE(fonts); }

namespace qlm {

namespace {

// The family of a face the program carries, loaded into the application's font
// database once; the family asked for where the face cannot be read.
QString CarriedFamily(const QString& file, const QString& family) {
  const QStringList loaded = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
  return loaded.isEmpty() ? family : loaded.front();
}

}  // namespace

void RegisterFonts() {
  // The stand-ins travel inside the program (the faces of fonts-texgyre and
  // fonts-liberation2 that the windows use), so that the windows draw the same on any
  // machine, whatever it has installed; only the game's windows name them, and Qt's own
  // dialogs keep the desktop's fonts. Liberation Serif is drawn to Times New Roman's
  // measures, so that a caption wraps and fits as it was laid out. A machine that has
  // the face asked for uses it.
  static const auto standIns = [] {
    RegisterFaceResources();
    return std::array{
        std::pair{kWindowFont, CarriedFamily(QStringLiteral(":/fonts/texgyrechorus-mediumitalic.otf"),
                                             QStringLiteral("TeX Gyre Chorus"))},
        std::pair{QStringLiteral("Times New Roman"), CarriedFamily(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"),
                                                                   QStringLiteral("Liberation Serif"))},
    };
  }();
  for (const auto& [face, standIn] : standIns) {
    if (!QFont::substitutes(face).contains(standIn)) QFont::insertSubstitution(face, standIn);
  }
}

namespace {

// The width a line of text takes on the screen: its steps, and the ink of its first and
// last letters where it reaches beyond them (a calligraphic face slants past its steps).
double InkWidth(const QFontMetricsF& metrics, const QString& line, double advance) {
  const QString text = line.trimmed();
  if (text.isEmpty()) return 0;
  const double left = std::max(0.0, -metrics.leftBearing(text.front()));
  const double right = std::max(0.0, -metrics.rightBearing(text.back()));
  return left + advance + right;
}

// The font that fits: narrower first, then narrower and smaller. The text is measured
// in the font as it was made, whatever an earlier fitting did to it.
QFont FittingFont(QFont font, const QSize& box, const QString& text, bool wrap) {
  font.setStretch(100);
  if (text.isEmpty()) return font;
  for (int stretch = 100; stretch >= 70; --stretch) {
    font.setStretch(stretch);
    if (TextFits(font, box, text, wrap)) return font;
  }
  const double points = font.pointSizeF();
  if (points <= 0) return font;  // sized in pixels: narrowed only
  for (int percent = 95; percent >= 70; percent -= 5) {
    font.setPointSizeF(points * percent / 100.0);
    if (TextFits(font, box, text, wrap)) return font;
  }
  return font;
}

// The font a control was given before it was fitted, kept beside the fitted one: a
// caption fitted again (a new text, a new language) starts from it, not from an earlier
// fitting; a font set on the control since is its new own.
constexpr char kOwnFont[] = "qlmOwnFont";
constexpr char kFittedFont[] = "qlmFittedFont";

void Fit(QWidget& control, const QSize& box, const QString& text, bool wrap) {
  const QFont own = OwnFont(control);
  const QFont font = FittingFont(own, box, text, wrap);
  control.setProperty(kOwnFont, own);
  control.setProperty(kFittedFont, font);
  control.setFont(font);
}

}  // namespace

bool TextFits(const QFont& font, const QSize& box, const QString& text, bool wrap) {
  const QFontMetricsF metrics(font);
  QString laidOut = text;
  laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(laidOut, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  bool fits = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    ++lines;
    const QString words = laidOut.mid(line.textStart(), line.textLength());
    if (InkWidth(metrics, words, line.naturalTextWidth()) > box.width() + 0.5) fits = false;
  }
  layout.endLayout();
  const int held = std::max(1, static_cast<int>(std::lround(box.height() / metrics.lineSpacing())));
  return fits && lines <= held;
}

QFont OwnFont(const QWidget& control) {
  const QVariant fitted = control.property(kFittedFont);
  if (fitted.isValid() && fitted.value<QFont>() == control.font()) return control.property(kOwnFont).value<QFont>();
  return control.font();
}

QRect TextArea(const QWidget& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  if (!button) return control.contentsRect();
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle::SubElement area = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QRadioButton*>(button)) area = QStyle::SE_RadioButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) area = QStyle::SE_CheckBoxContents;
  // Measured in the style the game's windows are drawn in, which they take only when
  // they are shown: a desktop style's larger indicators would shrink a caption that has
  // room enough.
  const QStyle* style = ArtStyle();
  return (style ? style : button->style())->subElementRect(area, &option, button);
}

void NarrowToFit(QLabel& label) { Fit(label, label.contentsRect().size(), label.text(), label.wordWrap()); }

void NarrowToFit(QAbstractButton& button, bool wrap) { Fit(button, TextArea(button).size(), button.text(), wrap); }

}  // namespace qlm
