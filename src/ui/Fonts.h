#pragma once
// The game's window font "Cataneo BT" is not free. A machine that has it uses it;
// everywhere else a free calligraphic face of the same spirit stands in.

#include <QString>

class QLabel;

namespace qlm {

inline const QString kWindowFont = QStringLiteral("Cataneo BT");

// Registers the stand-ins for the window font and for Times New Roman (the splash
// screen's credit, the search button). Call once, after the application object
// exists and before the first window is made; calling it again does no harm.
void RegisterFonts();

// The stand-in runs wider than the window font. A one-line caption that would not fit
// its label is drawn narrower, just enough to fit (but never below 70 per cent).
void NarrowToFit(QLabel& label);

}  // namespace qlm
