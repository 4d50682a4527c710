#pragma once
// The game's window font "Cataneo BT" is not free. A machine that has it uses it;
// everywhere else a free calligraphic face of the same spirit stands in.

#include <QSize>
#include <QString>

class QAbstractButton;
class QFont;
class QLabel;
class QRect;
class QWidget;

namespace qlm {

inline const QString kWindowFont = QStringLiteral("Cataneo BT");

// Registers the stand-ins for the window font and for Times New Roman (the splash
// screen's credit, the search button). Call once, after the application object
// exists and before the first window is made; calling it again does no harm.
void RegisterFonts();

// The stand-in runs wider than the window font, and other languages than English run
// longer. A caption that would not fit its control is drawn narrower, just enough to
// fit (but never below 70 per cent); one that does not fit even so is drawn smaller as
// well (down to 70 per cent of its size). A label that wraps is fitted on as many lines
// as it holds; a button's caption on one line, or on the lines it holds when wrap is
// true (a button that draws its caption wrapped).
void NarrowToFit(QLabel& label);
void NarrowToFit(QAbstractButton& button, bool wrap = false);

// The font a control was given before NarrowToFit narrowed or shrank it: its own font
// when it was never fitted, or was given another font since.
QFont OwnFont(const QWidget& control);

// Whether text fits a box of that size in font: every line within the width (counting
// the ink of a slanted letter that reaches past its step), on one line, or, when it
// may wrap at blanks and hyphens, on no more lines than the height holds (a line
// counts when at least half of it is inside).
bool TextFits(const QFont& font, const QSize& box, const QString& text, bool wrap);

// The room a control gives its caption: a label's contents, the area a push button
// draws its caption in, the text beside a radio button's or check box's indicator.
QRect TextArea(const QWidget& control);

}  // namespace qlm
