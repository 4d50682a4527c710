#pragma once
// Every subject the game shows, each drawn by one function. The catalogue
// pictures are 320 x 193 unless said otherwise; the clips are 320 x 193 frames
// of a one-second loop (frame f of 30 is at phase 2 * pi * f / 30).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artgen {

inline constexpr int kSceneWidth = 320;
inline constexpr int kSceneHeight = 193;

// The catalogue pictures, by their resource name (BATS, SNAKES, ..., MANCHEST).
QImage CataloguePicture(const QString& name);
// One frame of a catalogue clip (ORC, SHEORC, UNDEAD, TROLL, CHAMPION, ADV1M, ...).
QImage ClipFrame(const QString& name, double phase);
// The four pictures of the other adventurers after Whatever (GIRLBREASTS, ...).
QImage PortraitPicture(const QString& name);
// The window art, by the name it has under :/ART/.
QImage WindowArt(const QString& name);
// The game's icon at size x size pixels, and the same icon as SVG text.
QImage AppIcon(int size);
QByteArray AppIconSvg();

}  // namespace artgen
