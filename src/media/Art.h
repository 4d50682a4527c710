#pragma once
// The game's pictures. All of them are drawn by tools/artgen at build time and
// carried in the program as resources: the catalogue under :/JPG/<NAME> and
// :/AVI/<NAME>, the window art under :/ART/<NAME>. Each picture is loaded once,
// on first use, and kept for the rest of the run.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace qlm::Art {

// Makes the generated resources (:/JPG, :/AVI, :/ART) available. Every function
// below calls it; code that opens those resources by path calls it first too.
// Safe to call any number of times.
void LoadResources();

// The common background of the windows: a faded pen drawing of a dungeon
// interior, 552 x 850, shown unscaled from its top-left corner.
const QImage& Background();

// The stone the board is drawn on: exactly 222 x 262.
const QImage& BoardTexture();

// A feathered arrow for the move buttons, 32 x 32, pointing north, east, south or
// west (directions 0 to 3, as the buttons are numbered).
const QImage& Arrow(int direction);

const QImage& Torch();   // 32 x 40, the search button
const QImage& Rope();    // 61 x 64, shown while the adventurer owns a rope
const QImage& Potion();  // 61 x 64, the potion button
const QImage& Sun();     // 32 x 30, where the turn bar starts
const QImage& Skull();   // 25 x 32, where the turn bar ends

// The dragon window's picture: the red Dragon with spread wings over his hoard,
// 356 x 451.
const QImage& DragonHoard();

// The splash screen: a warrior with sword and shield facing a huge red dragon
// (334 x 298), and a skull with a burning red candle on a black ground (49 x 64).
const QImage& Splash();
const QImage& CandleSkull();

// The picture of an encounter-window button, by the button's name: "buttfight"
// and "buttcomb" (crossed swords, one picture for both), "buttescape" (running
// out of a door), "buttwnsee" (an hourglass), "buttsearch" (a sack of gold) and
// "buttcont" (an arrow on). Each is 52 x 52, for the 61 x 64 dark grey buttons.
// "buttsex" and any other name have no picture: a null image.
const QImage& EncounterButton(const QString& name);

// 32 x 32 window icons: a skull with a burning red candle (the setup dialog, the
// log viewer), and a little map with the four towers and the chamber (the main
// window).
QIcon CandleSkullIcon();
QIcon MapIcon();
// The game's own icon (a skull with a burning red candle on a dark stone tile), in
// every size from 16 to 256 pixels: the icon of every window that has none of its own.
QIcon AppIcon();

// The mouse pointer of the main window: a small dagger pointing up and left.
QCursor DaggerCursor();

}  // namespace qlm::Art
