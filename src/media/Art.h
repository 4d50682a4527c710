#pragma once
// The game's pictures. All of them are drawn by tools/artgen at build time and
// carried in the program as resources: the catalogue under :/JPG/<NAME> and
// :/AVI/<NAME>, the window art under :/ART/<NAME>. Each picture is loaded once,
// on first use, and kept for the rest of the run.
//
// The window art and the catalogue pictures are also drawn at twice their size
// (<NAME>@2x beside each) for screens of more than one device pixel per pixel; the
// functions at the end give the windows the variant that suits their screen. Sizes
// and geometry are always the ones of the 1x pictures, in device-independent pixels.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace qlm::Art {

// Makes the generated resources (:/JPG, :/AVI, :/ART) available. Every function
// below calls it; code that opens those resources by path calls it first too.
// Safe to call any number of times.
void LoadResources();

// One picture of the art by its resource path (":/ART/SPLASH", ":/JPG/BATS", with @2x
// for the one drawn at twice the size), however it is stored: PNG, JPEG or bare
// pixels. A null image when there is none.
QImage Read(const QString& path);

// The common background of the windows: a faded pen drawing of a dungeon
// interior, 552 x 850, shown unscaled from its top-left corner.
const QImage& Background();

// The stone the board is drawn on: exactly 222 x 262.
const QImage& BoardTexture();

// A feathered arrow for the move buttons, 32 x 32, pointing north, east, south or
// west (directions 0 to 3, as the buttons are numbered).
const QImage& Arrow(int direction);

const QImage& Torch();  // 32 x 40, the search button
const QImage& Rope();  // 61 x 64, shown while the adventurer owns a rope
const QImage& Potion();  // 61 x 64, the potion button
const QImage& Sun();  // 32 x 30, where the turn bar starts
const QImage& Skull();  // 25 x 32, where the turn bar ends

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
// the sizes from 16 to 64 pixels: the icon of every window that has none of its own.
QIcon AppIcon();

// The mouse pointer of the main window: a small dagger pointing up and left, drawn
// for a screen of the given device pixel ratio.
QCursor DaggerCursor(qreal ratio = 1);

// One of the pictures above (or a catalogue picture loaded as `LoadPicture` does,
// by its name under :/JPG/) as a pixmap for a screen of the given device pixel
// ratio: the picture itself at ratio 1, the one drawn at twice the size on denser
// screens (its device pixel ratio 2), brought smoothly to the screen's own ratio
// where that is not 2. Its size in device-independent pixels is the size of
// `picture`, so a picture already scaled to fit keeps its shown size. An image that
// is not one of the game's pictures comes back as it is.
QPixmap Pixmap(const QImage& picture, qreal ratio);
QPixmap CataloguePixmap(const QString& name, const QImage& picture, qreal ratio);
// One of the pictures above as an icon that holds both sizes, so that Qt shows the
// one that suits the screen it is drawn on.
QIcon Icon(const QImage& picture);

// A drawing of the game's own (the board) for a screen of the given ratio: scaled
// by the whole number at or above the ratio, every pixel a solid block, so that
// its lines stay crisp; its size in device-independent pixels stays its own.
QPixmap Crisp(const QImage& drawing, qreal ratio);

}  // namespace qlm::Art
