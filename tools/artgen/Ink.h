#pragma once
// The pen, washes and papers every picture of the game is drawn with: brown ink
// lines that wobble a little, watercolour washes, hatching for the shadows,
// parchment and stone, and the warm light of torches.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace artgen {

// A small xorshift generator. Every picture seeds its own, so the same source
// always draws the same picture.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {
    for (int i = 0; i < 4; ++i) Next();
  }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Unit() { return (Next() >> 8) / 16777216.0; }
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  int Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

 private:
  std::uint32_t state_;
};

namespace Pal {
inline const QColor Ink(43, 29, 18);
inline const QColor InkSoft(43, 29, 18, 120);
inline const QColor Parchment(233, 216, 178);
inline const QColor ParchmentDark(196, 170, 126);
inline const QColor Stone(128, 118, 104);
inline const QColor StoneDark(72, 64, 55);
inline const QColor Torch(255, 170, 60);
inline const QColor Flame(255, 214, 110);
inline const QColor Blood(150, 30, 24);
inline const QColor DragonRed(184, 44, 30);
inline const QColor Gold(222, 172, 58);
inline const QColor Steel(170, 172, 170);
inline const QColor Bone(226, 214, 182);
inline const QColor OrcGreen(104, 128, 62);
inline const QColor Leather(120, 80, 46);
inline const QColor Wood(128, 86, 48);
}  // namespace Pal

// Smooth value noise in [0, 1], and a few octaves of it.
double Noise(double x, double y, std::uint32_t seed);
double Fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Shapes.
QPainterPath Smooth(const std::vector<QPointF>& points, bool closed);  // through every point
QPainterPath Poly(std::initializer_list<QPointF> points);  // straight sides, closed
QPainterPath Oval(QPointF centre, double rx, double ry);
QPainterPath Limb(QPointF a, QPointF b, double ra, double rb);  // a tapered capsule from a to b
QPainterPath Tube(const std::vector<QPointF>& spine, double r0, double r1);  // tails, necks, braids
QPainterPath Rotated(const QPainterPath& path, QPointF centre, double degrees);

// Painting. Wash fills with a colour that lightens towards the top-left; Ink
// strokes the outline; Body does both.
void Wash(QPainter& p, const QPainterPath& path, const QColor& colour);
void Ink(QPainter& p, const QPainterPath& path, double width, const QColor& colour = Pal::Ink);
void Body(QPainter& p, const QPainterPath& path, const QColor& colour, double width = 1.4);
void Line(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour = Pal::Ink);
// Parallel strokes over the area, at an angle, as a pen shades.
void Hatch(QPainter& p, const QPainterPath& area, double degrees, double spacing, double width, const QColor& colour,
           Rng& rng);
// Shading on the side away from the light (which comes from the upper left).
void Shadow(QPainter& p, const QPainterPath& shape, double depth, const QColor& colour, Rng& rng, double spacing = 2.6);

// Light and paper.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int alpha);
void Flame(QPainter& p, QPointF base, double height, double phase);  // a small flame, flickering with phase
void Vignette(QImage& image, double strength);
void Grain(QImage& image, std::uint32_t seed, double amount);  // paper fibres and tone noise
QImage Parchment(int width, int height, std::uint32_t seed, const QColor& base = Pal::Parchment);

// The rooms: a wall of hewn blocks with ink joints, and a flagged floor seen
// slightly from above, lit by a torch on the wall.
struct Room {
  double horizon = 120;  // where the wall meets the floor
  double torchX = -1;  // a wall torch at this x (none when negative)
  QColor wall = QColor(118, 104, 84);
  QColor floor = QColor(96, 84, 68);
};
void DrawRoom(QPainter& p, int width, int height, const Room& room, std::uint32_t seed, double phase);
void WallTorch(QPainter& p, QPointF at, double phase);

// How many device pixels every picture has per pixel of its own size: 1 for the
// ordinary pictures, 2 for the ones drawn anew at twice the size for dense screens.
// Drawings always work in the picture's own coordinates: NewImage and Parchment give
// images of Scale() device pixels per pixel, and a painter on them scales itself.
int Scale();
void SetScale(int scale);

QImage NewImage(int width, int height, bool transparent);
// A part of a picture, the rectangle given in the picture's own coordinates.
QImage Cut(const QImage& image, const QRect& rect);

}  // namespace artgen
