// The art of the windows: the common background, the board's stone, the little
// pictures of the main window, icons, cursor, the splash and the Dragon's hoard,
// and the pictures of the encounter window's buttons.

#include "Figures.h"
#include "Subjects.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Turns a drawing into a faded grey pen drawing, pale enough to write over.
void Fade(QImage& image, double strength) {
  // Reads each scan line as 32-bit QRgb words, so the image must hold 32 bits per pixel. Every
  // pixel becomes a weighted grey (0.3 red, 0.59 green, 0.11 blue), and its distance from white is
  // scaled by strength.
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      const double grey = 0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
      // With strength 0.36, black (grey 0) gives v = 255 - 255 * 0.36 = 163.2 and white stays at
      // 255, so no pixel ends up darker than about 163.
      const double v = 255 - (255 - grey) * strength;
      // The three slightly different factors tint the grey toward yellow, and the casts truncate:
      // v = 163.2 gives (160, 159, 156), and white gives (251, 249, 244).
      line[x] = qRgb(static_cast<int>(v * 0.985), static_cast<int>(v * 0.98), static_cast<int>(v * 0.96));
    }
  }
}

void Book(QPainter& p, QRectF r, const QColor& colour, Rng& rng) {
  QPainterPath b;
  b.addRect(r);
  Body(p, b, colour, 1.2);
  Line(p, QPointF(r.left() + 2, r.top() + 6), QPointF(r.right() - 2, r.top() + 6), 0.8);
  Line(p, QPointF(r.left() + 2, r.bottom() - 6), QPointF(r.right() - 2, r.bottom() - 6), 0.8);
  Shadow(p, b, 3, QColor(20, 10, 0, 120), rng, 2.2);
}

void Flask(QPainter& p, QPointF base, double r, const QColor& liquid) {
  QPainterPath glass = Oval(base + QPointF(0, -r), r, r);
  QPainterPath neck;
  neck.addRect(QRectF(base.x() - r * 0.25, base.y() - r * 2.6, r * 0.5, r * 1.0));
  glass = glass.united(neck);
  Wash(p, glass, QColor(230, 230, 220));
  QPainterPath level;
  level.addRect(QRectF(base.x() - r, base.y() - r, 2 * r, r));
  Wash(p, glass.intersected(level), liquid);
  Ink(p, glass, 1.2);
  Body(p,
       Poly({base + QPointF(-r * 0.3, -r * 2.6), base + QPointF(r * 0.3, -r * 2.6), base + QPointF(r * 0.25, -r * 3.0),
             base + QPointF(-r * 0.25, -r * 3.0)}),
       Pal::Wood, 0.9);
}

void Shelf(QPainter& p, double left, double right, double y, Rng& rng) {
  QPainterPath plank;
  plank.addRect(QRectF(left, y, right - left, 10));
  Body(p, plank, Pal::Wood, 1.4);
  // Two brackets hang under the plank, 30 pixels in from the left end and 40 from the right.
  for (double bx : {left + 30, right - 40})
    Body(p, Poly({QPointF(bx, y + 10), QPointF(bx + 6, y + 10), QPointF(bx + 6, y + 40), QPointF(bx - 18, y + 10)}),
         Pal::Wood, 1.1);
  // Fills the plank from left to right. Every branch moves x forward by at least 11 pixels, so the
  // loop always ends once x reaches right - 20.
  double x = left + 8;
  while (x < right - 20) {
    // The second draw (0..6) is taken only when this one is not zero. The order of draws decides
    // every later item on every shelf that shares this Rng, so reordering any call here changes
    // the whole picture.
    if (rng.Int(0, 4) == 0) {
      const double r = rng.Range(9, 14);
      // Centring the flask at x + r puts its left edge at x, and r is added twice to x below.
      Flask(p, QPointF(x + r, y), r, QColor(rng.Int(60, 200), rng.Int(60, 160), rng.Int(60, 200)));
      x += 2 * r + 6;
    } else if (rng.Int(0, 6) == 0) {
      SkullShape(p, QPointF(x + 13, y - 14), 12, Pal::Bone);
      x += 30;
    } else {
      const double w = rng.Range(10, 18), h = rng.Range(40, 62);
      if (rng.Int(0, 5) == 0) {  // a book leaning over
        QPainterPath b;
        // The book is built standing on its own origin, from (0, -h) up to it, so the rotation
        // below tips it about its bottom corner on the shelf.
        b.addRect(QRectF(0, -h, w, h));
        p.save();
        // Rotated -16 degrees about (x + 4, y), which tips the book toward the left. The extra 14
        // pixels of advance leave room for the slant.
        p.translate(x + 4, y);
        p.rotate(-16);
        Body(p, b, QColor(rng.Int(90, 160), rng.Int(50, 90), rng.Int(30, 60)), 1.2);
        p.restore();
        x += w + 14;
      } else {
        Book(p, QRectF(x, y - h, w, h), QColor(rng.Int(90, 160), rng.Int(50, 100), rng.Int(30, 70)), rng);
        x += w + 1;
      }
    }
  }
}

QImage Background() {
  // 552 x 850; the floor begins at the horizon at y = 470, where the niche's sides also end.
  constexpr int kW = 552, kH = 850;
  QImage image = NewImage(kW, kH, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kW, kH, {.horizon = 470, .torchX = -1, .wall = QColor(200, 190, 170), .floor = QColor(180, 170, 150)},
           201, 0);
  // One generator runs through the hatching and all five shelves in this order, so adding or
  // moving a shelf reshuffles the items of the shelves after it.
  Rng rng(202);
  // A deep arched niche in the wall, and the shelves of a forgotten study.
  QPainterPath niche;
  niche.moveTo(300, 470);
  niche.lineTo(300, 120);
  niche.cubicTo(QPointF(300, 20), QPointF(520, 20), QPointF(520, 120));
  niche.lineTo(520, 470);
  niche.closeSubpath();
  Body(p, niche, QColor(150, 140, 124), 2);
  // Only the part of the niche inside a tall oval centred on its right edge, x = 520, is hatched,
  // which shades that side.
  Hatch(p, niche.intersected(Oval(QPointF(520, 300), 90, 500)), 75, 4, 0.8, QColor(20, 10, 0, 120), rng);
  Shelf(p, 310, 512, 170, rng);
  Shelf(p, 310, 512, 290, rng);
  Shelf(p, 310, 512, 410, rng);
  Shelf(p, 20, 280, 150, rng);
  Shelf(p, 20, 280, 330, rng);
  // Chains hanging from the wall.
  for (double x : {60.0, 230.0}) {
    // Nine links 11 pixels apart from y = 200, alternating 4 and 2.5 wide, so every other link
    // reads as seen edge-on.
    for (int i = 0; i < 9; ++i) Ink(p, Oval(QPointF(x, 200 + i * 11), i % 2 ? 2.5 : 4, 6), 1.4);
  }
  // A heap of skulls on the floor.
  for (int i = 0; i < 26; ++i) {
    // Rows hold 11, 8, 5 and 2 skulls (11 + 8 + 5 + 2 = 26), making a pyramid.
    const int row = i < 11 ? 0 : i < 19 ? 1 : i < 24 ? 2 : 3;
    const int inRow = i - (row == 0 ? 0 : row == 1 ? 11 : row == 2 ? 19 : 24);
    // Each row shifts 26 right and 28 up, with 38 between skulls. For example, i = 20 is row 2,
    // place 1: x = 40 + 52 + 38 = 130 and y = 560 - 56 = 504, before the small random jitter.
    const double x = 40 + row * 26 + inRow * 38 + rng.Range(-4, 4);
    const double y = 560 - row * 28 + rng.Range(-3, 3);
    SkullShape(p, QPointF(x, y), rng.Range(14, 17), Pal::Bone);
  }
  // A candle burning on the lowest shelf.
  Candle(p, QPointF(250, 330), 10, 26, 0.5);
  // The painter must be ended before Fade and Grain write the pixels directly.
  p.end();
  Fade(image, 0.36);
  Grain(image, 203, 0.03);
  return image;
}

QImage Board() {
  constexpr int kW = 222, kH = 262;
  // The stone is written pixel by pixel into an RGB32 image, so no painter is active until the
  // veins.
  QImage image(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kW; ++x) {
      const double cloud = Fbm(x / 26.0, y / 26.0, 211, 4);
      const double fine = Noise(x / 3.0, y / 3.0, 212);
      // A coarse cloud, at a scale of 26 pixels, sets the broad shade, and a finer noise, at 3
      // pixels, adds speckle around a base of 178.
      const int v = static_cast<int>(178 + 34 * cloud + 10 * fine);
      // Green is one lower and blue five lower than red, for a faintly warm stone.
      line[x] = qRgb(v, v - 1, v - 5);
    }
  }
  // A few faint veins in the stone.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(213);
  for (int i = 0; i < 7; ++i) {
    QPointF a(rng.Range(0, kW), rng.Range(0, kH));
    QPainterPath vein(a);
    // The `a +=` moves the point itself, so each of the six segments starts where the last one
    // ended: a random walk of up to 12 pixels per step on each axis.
    for (int k = 0; k < 6; ++k) vein.lineTo(a += QPointF(rng.Range(-12, 12), rng.Range(-12, 12)));
    Ink(p, vein, 0.7, QColor(120, 116, 108, 90));
  }
  p.end();
  return image;
}

QImage Arrow() {
  QImage image = NewImage(32, 32, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor shaft(214, 176, 120);
  // The arrow points north. The tip is at (16, 1.5) and the shaft is centred on x = 16.
  Body(p, Poly({{14.8, 9}, {17.2, 9}, {17.2, 25}, {14.8, 25}}), shaft, 1.0);
  Body(p, Poly({{16, 1.5}, {23, 11}, {16, 8.5}, {9, 11}}), QColor(214, 214, 216), 1.2);
  // The two fletchings are mirror images, with side = -1 for the left and +1 for the right.
  for (int side : {-1, 1}) {
    Body(p, Poly({QPointF(16, 20), QPointF(16 + side * 6.5, 25), QPointF(16 + side * 6.5, 30.5), QPointF(16, 26.5)}),
         QColor(200, 60, 40), 1.0);
  }
  p.end();
  return image;
}

QImage Turned(const QImage& image, int quarter) {
  // quarter counts quarter turns clockwise: 1 gives east, 2 south, 3 west.
  QImage turned = image.transformed(QTransform().rotate(90 * quarter));
  // Copies the source's device pixel ratio onto the result, so the turned arrows are sized like
  // ARROW_N.
  turned.setDevicePixelRatio(image.devicePixelRatio());
  return turned;
}

QImage Torch() {
  QImage image = NewImage(32, 40, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Glow(p, QPointF(16, 12), 16, Pal::Torch, 200);
  Body(p, Poly({{13, 18}, {19, 18}, {18, 38}, {14, 38}}), Pal::Wood, 1.1);
  Body(p, Poly({{11, 15}, {21, 15}, {20, 20}, {12, 20}}), QColor(120, 110, 100), 1.0);
  Flame(p, QPointF(16, 16), 16, 0.6);
  p.end();
  return image;
}

QImage Rope() {
  QImage image = NewImage(61, 64, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor hemp(206, 170, 110);
  // Coils from the outside in, each twisted.
  for (int i = 0; i < 4; ++i) {
    const QPointF c(30.5, 34 - i * 1.5);
    const double rx = 24 - i * 4.5, ry = 19 - i * 3.5;
    Ink(p, Oval(c, rx, ry), 6.5, Pal::Ink);
    Ink(p, Oval(c, rx, ry), 4.5, hemp);
    p.save();
    p.setPen(QPen(QColor(120, 86, 40), 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx, ry);
    p.restore();
  }
  QPainterPath end;
  end.moveTo(44, 28);
  end.cubicTo(QPointF(54, 16), QPointF(50, 6), QPointF(40, 5));
  Ink(p, end, 6.5, Pal::Ink);
  Ink(p, end, 4.5, hemp);
  p.end();
  return image;
}

QImage Potion() {
  QImage image = NewImage(61, 64, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Glow(p, QPointF(30.5, 42), 26, QColor(255, 80, 120), 120);
  QPainterPath glass = Oval(QPointF(30.5, 42), 17, 17);
  QPainterPath neck;
  neck.addRect(QRectF(25.5, 12, 10, 16));
  glass = glass.united(neck);
  Wash(p, glass, QColor(226, 232, 236));
  QPainterPath level;
  level.addRect(QRectF(0, 37, 61, 30));
  Wash(p, glass.intersected(level), QColor(176, 30, 80));
  Ink(p, glass, 1.6);
  Line(p, QPointF(20, 36), QPointF(22, 30), 2.2, QColor(255, 255, 255, 210));
  QPainterPath cork;
  cork.addRoundedRect(QRectF(24, 5, 13, 9), 2, 2);
  Body(p, cork, QColor(160, 112, 62), 1.2);
  p.end();
  return image;
}

QImage Sun() {
  QImage image = NewImage(32, 30, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(16, 15);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart. d is the ray's direction and n is perpendicular to it, so each
    // ray is a triangle 5 wide at radius 8 with its tip at 14.5.
    const double a = i * std::numbers::pi / 6;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF n(-d.y(), d.x());
    Body(p, Poly({c + d * 8 + n * 2.5, c + d * 14.5, c + d * 8 - n * 2.5}), QColor(255, 200, 40), 0.8);
  }
  // The disc, of radius 8.5, is drawn after the rays and covers their bases at radius 8.
  Body(p, Oval(c, 8.5, 8.5), QColor(255, 226, 60), 1.1);
  Body(p, Oval(c + QPointF(-3, -1.5), 1.2, 1.2), Pal::Ink, 0.5);
  Body(p, Oval(c + QPointF(3, -1.5), 1.2, 1.2), Pal::Ink, 0.5);
  QPainterPath smile;
  smile.moveTo(c + QPointF(-3.5, 2.5));
  smile.quadTo(c + QPointF(0, 5.5), c + QPointF(3.5, 2.5));
  Ink(p, smile, 1.0);
  p.end();
  return image;
}

QImage SkullPicture() {
  QImage image = NewImage(25, 32, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  SkullShape(p, QPointF(12.5, 13), 10.5, QColor(190, 188, 180));
  p.end();
  return image;
}

QImage CandleSkull(int w, int h, bool black) {
  QImage image = NewImage(w, h, !black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Every size is derived from a 64-pixel-high design: at h = 32, s = 0.5, so the skull sits at y
  // = 23.5 with radius 7.5.
  const double s = h / 64.0;
  SkullShape(p, QPointF(w / 2.0, h - 17 * s), 15 * s, Pal::Bone);
  // The candle is drawn after the skull, on top of it, with its base 31 * s up from the bottom.
  Candle(p, QPointF(w / 2.0, h - 31 * s), 8 * s, 18 * s, 0.4);
  p.end();
  return image;
}

QImage MapIcon() {
  QImage image = NewImage(32, 32, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath sheet = Poly({{3, 4}, {29, 3}, {28, 28}, {4, 29}});
  Body(p, sheet, Pal::Parchment, 1.2);
  // Grid lines at 10, 16 and 22 on both axes.
  for (int i = 1; i < 4; ++i) Line(p, QPointF(4 + i * 6, 6), QPointF(4 + i * 6, 26), 0.5, QColor(80, 60, 40, 140));
  for (int i = 1; i < 4; ++i) Line(p, QPointF(6, 4 + i * 6), QPointF(26, 4 + i * 6), 0.5, QColor(80, 60, 40, 140));
  for (const QPointF& t : {QPointF(7, 7), QPointF(25, 7), QPointF(7, 25), QPointF(25, 25)})
    Body(p, Oval(t, 2.6, 2.6), QColor(40, 140, 40), 0.7);
  Body(p, Oval(QPointF(16, 16), 3.4, 3.4), QColor(220, 40, 30), 0.8);
  p.end();
  return image;
}

QImage DaggerCursor() {
  QImage image = NewImage(32, 32, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Pointing up and left; the point is the hot spot at (1, 1).
  p.translate(1, 1);
  p.rotate(-45);
  Body(p, Poly({{0, 0}, {3.2, 6}, {3.2, 22}, {-3.2, 22}, {-3.2, 6}}), QColor(216, 218, 222), 1.1);
  Line(p, QPointF(0, 3), QPointF(0, 21), 0.6, QColor(120, 120, 130));
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-7, 22, 14, 3.2), 1.5, 1.5);
  Body(p, guard, QColor(200, 160, 60), 1.0);
  QPainterPath grip;
  grip.addRect(QRectF(-2, 25, 4, 10));
  Body(p, grip, Pal::Leather, 1.0);
  Body(p, Oval(QPointF(0, 37), 2.6, 2.6), QColor(200, 160, 60), 0.9);
  p.end();
  return image;
}

QImage Splash() {
  constexpr int kW = 334, kH = 298;
  QImage image = NewImage(kW, kH, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawing order sets depth: room, then glow, then the dragon, then the warrior, so the warrior
  // overlaps everything behind him.
  DrawRoom(p, kW, kH, {.horizon = 230, .torchX = -1, .wall = QColor(86, 70, 58), .floor = QColor(74, 60, 50)}, 301, 0);
  Glow(p, QPointF(220, 120), 220, QColor(255, 120, 40), 150);
  Dragon(p, {.at = QPointF(232, 170), .scale = 1.18, .wing = 0.6, .facingLeft = true, .fire = false}, 302);
  // The warrior, seen from behind at the lower left: shield up, sword ready.
  Rng rng(303);
  const QPointF hip(70, 236);
  Body(p, Limb(hip + QPointF(-8, 0), hip + QPointF(-16, 52), 8, 6), QColor(80, 70, 60), 1.3);
  Body(p, Limb(hip + QPointF(8, 0), hip + QPointF(20, 52), 8, 6), QColor(80, 70, 60), 1.3);
  const QPainterPath cloak =
      Smooth({hip + QPointF(-22, -64), hip + QPointF(22, -64), hip + QPointF(30, 10), hip + QPointF(-30, 12)}, true);
  Body(p, cloak, QColor(140, 40, 34), 1.5);
  Shadow(p, cloak, 6, QColor(30, 10, 5, 140), rng);
  // The sword is drawn before the arm, so the arm covers the hilt.
  Sword(p, hip + QPointF(-30, -40), -30, 74, 6);
  Body(p, Limb(hip + QPointF(-18, -60), hip + QPointF(-30, -40), 6, 5), QColor(150, 140, 130), 1.2);
  Body(p, Oval(hip + QPointF(0, -78), 13, 14), QColor(160, 160, 160), 1.4);  // the helmet from behind
  Line(p, hip + QPointF(0, -92), hip + QPointF(0, -65), 1.2);
  Shield(p, hip + QPointF(26, -40), 24, QColor(60, 80, 140), rng);
  p.end();
  // Grain and Vignette work on the finished pixels, so they come after the painter ends.
  Grain(image, 304, 0.06);
  Vignette(image, 0.7);
  return image;
}

QImage DragonHoard() {
  constexpr int kW = 356, kH = 451;
  QImage image = NewImage(kW, kH, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kW, kH, {.horizon = 330, .torchX = -1, .wall = QColor(92, 76, 62), .floor = QColor(80, 66, 54)}, 401, 0);
  Glow(p, QPointF(178, 360), 260, Pal::Gold, 150);
  // The first heap lies behind the dragon. The second, after it, spills over the dragon's lower
  // right.
  GoldHeap(p, QRectF(-10, 290, 376, 161), 402);
  Dragon(p, {.at = QPointF(206, 262), .scale = 1.12, .wing = 1.0, .facingLeft = true, .fire = true}, 403);
  GoldHeap(p, QRectF(200, 380, 170, 80), 404);
  p.end();
  Grain(image, 405, 0.06);
  Vignette(image, 0.7);
  return image;
}

// The encounter buttons: pale pictures with ink outlines, for dark grey buttons.
QImage ButtonPicture(const QString& name) {
  QImage image = NewImage(52, 52, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Only BUTTON_SEARCH draws from this generator. Its fixed seed keeps that hatching the same on
  // every run.
  Rng rng(501);
  if (name == "BUTTON_FIGHT") {
    // Two swords at mirrored angles, +42 and -42, cross over the centre.
    Sword(p, QPointF(14, 40), 42, 44, 6);
    Sword(p, QPointF(38, 40), -42, 44, 6);
  } else if (name == "BUTTON_ESCAPE") {
    // An open door with a figure running out of it.
    QPainterPath door;
    door.addRect(QRectF(6, 6, 22, 42));
    Body(p, door, QColor(30, 24, 20), 1.4);
    // The open door leaf, to the right of the dark doorway.
    Body(p, Poly({{28, 6}, {36, 10}, {36, 50}, {28, 48}}), Pal::Wood, 1.2);
    // All parts of the running figure are placed relative to b, so moving b moves the whole
    // figure.
    const QPointF b(26, 26);
    const QColor f(230, 220, 196);
    Body(p, Oval(b + QPointF(14, -14), 4.5, 4.5), f, 1.0);
    Body(p, Limb(b + QPointF(12, -9), b + QPointF(8, 6), 3.2, 3), f, 1.0);
    Body(p, Limb(b + QPointF(8, 6), b + QPointF(20, 14), 2.6, 2.2), f, 1.0);
    Body(p, Limb(b + QPointF(8, 6), b + QPointF(-2, 18), 2.6, 2.2), f, 1.0);
    Body(p, Limb(b + QPointF(11, -6), b + QPointF(22, -2), 2.2, 2), f, 1.0);
    Body(p, Limb(b + QPointF(11, -6), b + QPointF(0, -8), 2.2, 2), f, 1.0);
  } else if (name == "BUTTON_WAIT") {
    // An hourglass.
    Body(p, Poly({{12, 6}, {40, 6}, {40, 10}, {12, 10}}), Pal::Wood, 1.1);
    Body(p, Poly({{12, 42}, {40, 42}, {40, 46}, {12, 46}}), Pal::Wood, 1.1);
    QPainterPath glass;
    glass.moveTo(15, 10);
    // The outline narrows to a waist between x = 25 and 27 at y = 26, then widens again to the
    // base at y = 42.
    glass.cubicTo(QPointF(15, 22), QPointF(25, 22), QPointF(25, 26));
    glass.cubicTo(QPointF(25, 30), QPointF(15, 30), QPointF(15, 42));
    glass.lineTo(37, 42);
    glass.cubicTo(QPointF(37, 30), QPointF(27, 30), QPointF(27, 26));
    glass.cubicTo(QPointF(27, 22), QPointF(37, 22), QPointF(37, 10));
    glass.closeSubpath();
    Wash(p, glass, QColor(220, 230, 236));
    // Sand is the glass clipped to an oval at the bottom and to a triangle in the upper bulb,
    // joined by a falling stream down the middle.
    Wash(p, glass.intersected(Oval(QPointF(26, 44), 12, 8)), QColor(226, 190, 110));
    Wash(p, glass.intersected(Poly({{18, 18}, {34, 18}, {26, 26}})), QColor(226, 190, 110));
    Ink(p, glass, 1.3);
    Line(p, QPointF(26, 26), QPointF(26, 38), 1.0, QColor(226, 190, 110));
  } else if (name == "BUTTON_SEARCH") {
    // An open sack spilling gold.
    const QPainterPath sack = Smooth({{14, 20}, {30, 18}, {40, 34}, {34, 46}, {14, 46}, {8, 34}}, true);
    Body(p, sack, QColor(200, 170, 120), 1.3);
    Hatch(p, sack, 60, 3, 0.6, QColor(80, 50, 20, 140), rng);
    Body(p, Oval(QPointF(22, 19), 9, 3.5), QColor(90, 60, 30), 1.1);
    for (int i = 0; i < 6; ++i)
      Body(p, Oval(QPointF(34 + (i % 3) * 5, 44 - (i / 3) * 4), 4, 2), QColor(240, 196, 70), 0.8);
    Body(p, Oval(QPointF(24, 12), 4, 2), QColor(240, 196, 70), 0.8);
  } else if (name == "BUTTON_GOON") {
    // A feathered arrow pointing on, to the right.
    const QImage arrow = Arrow().transformed(QTransform().rotate(90));
    p.drawImage(QRectF(2, 2, 48, 48), arrow);
  }
  p.end();
  return image;
}

}  // namespace

QImage WindowArt(const QString& name) {
  if (name == "BACKGROUND") return Background();
  if (name == "BOARD") return Board();
  if (name == "ARROW_N") return Arrow();
  if (name == "ARROW_E") return Turned(Arrow(), 1);
  if (name == "ARROW_S") return Turned(Arrow(), 2);
  if (name == "ARROW_W") return Turned(Arrow(), 3);
  if (name == "TORCH") return Torch();
  if (name == "ROPE") return Rope();
  if (name == "POTION") return Potion();
  if (name == "SUN") return Sun();
  if (name == "SKULL") return SkullPicture();
  // The 22-pixel-wide drawing is placed at x = 5 in a 32-pixel square, which leaves 5 pixels on
  // each side.
  if (name == "ICON_CANDLESKULL") return Cut(CandleSkull(22, 32, false), QRect(-5, 0, 32, 32));
  if (name == "ICON_MAP") return MapIcon();
  if (name == "CURSOR") return DaggerCursor();
  if (name == "SPLASH") return Splash();
  // The same subject at full 64-pixel height, with the third NewImage argument false because black
  // is true.
  if (name == "CANDLESKULL") return CandleSkull(49, 64, true);
  if (name == "DRAGONHOARD") return DragonHoard();
  // Checked last, after every exact name. Every name that starts with BUTTON_ goes to
  // ButtonPicture.
  if (name.startsWith("BUTTON_")) return ButtonPicture(name);
  // Any other name gives a null image, which the caller can test with isNull().
  return {};
}

}  // namespace artgen
