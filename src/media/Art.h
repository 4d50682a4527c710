#pragma once
// The game's pictures, drawn by the program itself at run time. Each picture is
// drawn once, on first use, and kept for the rest of the run; the same call always
// gives the same pixels.

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace qlm::Art {

// The common background of the windows: a faded pen drawing of a dungeon wall,
// 552 x 850, shown unscaled from its top-left corner.
const QImage& Background();

// The stone the board is drawn on: exactly 222 x 262.
const QImage& BoardTexture();

// A feathered arrow for the move buttons, pointing north, east, south or west
// (directions 0 to 3, as the buttons are numbered).
const QImage& Arrow(int direction);

const QImage& Torch();   // the search button
const QImage& Rope();    // 61 x 64, shown while the adventurer owns a rope
const QImage& Potion();  // 61 x 64, the potion button
const QImage& Sun();     // 32 x 30, where the turn bar starts
const QImage& Skull();   // 25 x 32, where the turn bar ends

// 32 x 32 window icons: a skull with a burning red candle (the setup dialog), and
// a little map with the four towers and the chamber (the main window).
QIcon CandleSkullIcon();
QIcon MapIcon();

// The mouse pointer of the main window: a small dagger pointing up and left.
QCursor DaggerCursor();

}  // namespace qlm::Art
