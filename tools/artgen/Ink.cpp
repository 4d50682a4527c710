/*
 * Drawing toolkit for the game's pictures: seeded value noise, path builders, painting helpers,
 * paper effects and the dungeon room. Paths from Smooth, Poly, Oval, Limb, Tube and Rotated feed
 * Wash, Ink, Body, Hatch and Shadow, which each save and restore the painter so the caller's pen
 * and brush survive. Image sizes come from the file-level drawingScale: NewImage and Parchment
 * allocate Scale() device pixels per picture pixel and set the device pixel ratio, so SetScale has
 * to be called before images are made. Grain and Vignette then rewrite the 32-bit pixels directly
 * through scanLine.
 */
#include "Ink.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Hashes a grid corner and the seed into a value in [0, 1]: the low 24 bits divided by 2^24 − 1,
// so both ends are reachable. Unsigned arithmetic wraps, so negative coordinates hash like any
// others.
double Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.0;
}

// Smoothstep 3t² − 2t³ has zero slope at 0 and 1, so neighbouring noise cells meet without a
// crease; Fade(0.25) = 0.15625 and Fade(0.5) = 0.5.
double Fade(double t) { return t * t * (3 - 2 * t); }

// Keeps scaled colour channels inside 0–255; Parchment, Grain and DrawRoom multiply by factors
// above 1 and could otherwise overflow.
int Clamp(int v) { return std::clamp(v, 0, 255); }

// Shared by Scale, NewImage and Parchment; SetScale keeps it at least 1.
int drawingScale = 1;

}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
  // Flooring rather than truncating keeps negative inputs in the right cell: x = −0.3 gives ix =
  // −1 and a fraction of 0.7.
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = Fade(x - ix);
  const double fy = Fade(y - iy);
  const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  // Bilinear blend of the four corner values with faded weights, so the result stays within [0,
  // 1].
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Each octave raises the frequency by 2.03, halves the weight and shifts the seed by 101 so
// octaves don't line up; dividing by the summed weights keeps the result in [0, 1]. With 4 octaves
// the weights are 0.5, 0.25, 0.125 and 0.0625, total 0.9375. octaves must be at least 1, since
// total is the divisor.
double Fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + 101u * i) * weight;
    total += weight;
    x *= 2.03;
    y *= 2.03;
    weight *= 0.5;
  }
  return sum / total;
}

// Catmull-Rom spline through every point, written as cubic Béziers: the control points p1 + (p2 −
// p0)/6 and p2 − (p3 − p1)/6 make each segment leave and arrive along the line between its
// neighbours. Fewer than two points give an empty path.
QPainterPath Smooth(const std::vector<QPointF>& pts, bool closed) {
  QPainterPath path;
  const int n = static_cast<int>(pts.size());
  if (n < 2) return path;
  auto at = [&](int i) {
    // Closed shapes wrap indices, so index −1 is the last point and the final segment returns to
    // pts[0]; open ones use the end point itself as its own missing neighbour.
    if (closed) return pts[(i % n + n) % n];
    return pts[std::clamp(i, 0, n - 1)];
  };
  path.moveTo(pts[0]);
  // A closed loop needs n segments, the last one joining back to the start; an open curve needs
  // one fewer.
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

// Straight edges between the points in order, closed back to the first; an empty list gives an
// empty path.
QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) path.moveTo(pt);
    else path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath Oval(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// Two side lines offset by the unit normal n, plus a circle at each end, make a tapered capsule;
// the winding fill and simplified() merge them into one outline, so Ink strokes no inner seams.
QPainterPath Limb(QPointF a, QPointF b, double ra, double rb) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  QPainterPath path;
  // Ends closer than 0.01 leave no usable direction, so the limb becomes a circle of radius ra.
  if (len < 0.01) return Oval(a, ra, ra);
  const QPointF n(-d.y() / len, d.x() / len);
  path.moveTo(a + n * ra);
  path.lineTo(b + n * rb);
  path.lineTo(b - n * rb);
  path.lineTo(a - n * ra);
  path.closeSubpath();
  path.addEllipse(a, ra, ra);
  path.addEllipse(b, rb, rb);
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

// A tube through the points, its radius going from r0 to r1: tails and necks.
QPainterPath Tube(const std::vector<QPointF>& spine, double r0, double r1) {
  // Samples the smoothed spine at 24 equal fractions of its length and joins the samples with
  // capsules whose radii grow linearly from r0 to r1; each capsule's ra equals the previous one's
  // rb, so the joints have no steps. For r0 = 2 and r1 = 10 the twelfth capsule runs from 2 +
  // 8·11/24 ≈ 5.67 to 6.
  QPainterPath curve = Smooth(spine, false);
  QPainterPath tube;
  tube.setFillRule(Qt::WindingFill);
  constexpr int kSteps = 24;
  QPointF prev = curve.pointAtPercent(0);
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const QPointF pt = curve.pointAtPercent(t);
    const double ra = r0 + (r1 - r0) * (i - 1) / kSteps, rb = r0 + (r1 - r0) * t;
    tube.addPath(Limb(prev, pt, ra, rb));
    prev = pt;
  }
  // Merges the overlapping capsules into a single outline for stroking.
  return tube.simplified();
}

// Translate, rotate, translate back, so the rotation turns about centre rather than the origin;
// with y pointing down, positive degrees turn clockwise on screen.
QPainterPath Rotated(const QPainterPath& path, QPointF centre, double degrees) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  t.translate(-centre.x(), -centre.y());
  return t.map(path);
}

void Wash(QPainter& p, const QPainterPath& path, const QColor& colour) {
  // The gradient runs along the bounding box diagonal, lightened at the top-left corner and
  // darkened at the bottom-right, with the pure colour 55% of the way along.
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, colour.lighter(118));
  g.setColorAt(0.55, colour);
  g.setColorAt(1, colour.darker(125));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void Ink(QPainter& p, const QPainterPath& path, double width, const QColor& colour) {
  p.save();
  // Round caps and joins keep thick strokes from showing corners at sharp turns.
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void Body(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  // Fill first, outline second, so the ink lies on top of the wash.
  Wash(p, path, colour);
  Ink(p, path, width);
}

void Line(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour) {
  p.save();
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.restore();
}

void Hatch(QPainter& p, const QPainterPath& area, double degrees, double spacing, double width, const QColor& colour,
           Rng& rng) {
  const QRectF r = area.boundingRect();
  const QPointF c = r.center();
  // A line of length 2·reach through any point within reach of the centre crosses the whole
  // bounding box at any angle; the extra 2 pixels widen that margin.
  const double reach = std::hypot(r.width(), r.height()) / 2 + 2;
  const double rad = degrees * std::numbers::pi / 180;
  const QPointF along(std::cos(rad), std::sin(rad));
  const QPointF across(-along.y(), along.x());
  p.save();
  // Intersecting with the caller's clip keeps the strokes inside both the area and any clip
  // already set.
  p.setClipPath(area, Qt::IntersectClip);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  // spacing must be above zero or the loop never advances. Each line takes one number from rng, so
  // the number of draws grows with the area's size and shifts every later number from the same
  // Rng.
  for (double s = -reach; s <= reach; s += spacing) {
    // Each line moves up to 30% of the spacing either way, so the strokes are uneven.
    const QPointF mid = c + across * (s + rng.Range(-0.3, 0.3) * spacing);
    p.drawLine(mid - along * reach, mid + along * reach);
  }
  p.restore();
}

void Shadow(QPainter& p, const QPainterPath& shape, double depth, const QColor& colour, Rng& rng, double spacing) {
  // The shape moved up-left by depth, and by 0.8 of depth vertically, covers all but a rim on the
  // lower right; that rim, away from the upper-left light, is hatched at 55°. For depth 10 the
  // copy moves by (−10, −8).
  const QPainterPath lit = shape.translated(-depth, -depth * 0.8);
  const QPainterPath dark = shape.subtracted(lit);
  Hatch(p, dark, 55, spacing, 0.7, colour, rng);
}

void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int alpha) {
  // Alpha falls from alpha at the centre to a third of it at 45% of the radius and to zero at the
  // rim; alpha 120 gives 40 at the middle stop.
  QRadialGradient g(centre, radius);
  QColor inner = colour;
  inner.setAlpha(alpha);
  QColor mid = colour;
  mid.setAlpha(alpha / 3);
  QColor outer = colour;
  outer.setAlpha(0);
  g.setColorAt(0, inner);
  g.setColorAt(0.45, mid);
  g.setColorAt(1, outer);
  p.save();
  // Screen can only lighten, so the glow never darkens what lies under it.
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Flame(QPainter& p, QPointF base, double h, double phase) {
  // The tip sways sideways by up to 12% of the height while the height stretches ±8% at twice the
  // phase rate, so the two motions don't repeat together.
  const double sway = std::sin(phase) * h * 0.12;
  const double stretch = 1 + 0.08 * std::sin(phase * 2 + 1);
  auto tongue = [&](double scale, const QColor& colour) {
    const double hh = h * scale * stretch;
    const double w = h * 0.32 * scale;
    QPainterPath f;
    f.moveTo(base + QPointF(0, 0));
    f.cubicTo(base + QPointF(-w * 1.3, -hh * 0.2), base + QPointF(-w * 0.6, -hh * 0.7), base + QPointF(sway, -hh));
    f.cubicTo(base + QPointF(w * 0.7, -hh * 0.65), base + QPointF(w * 1.3, -hh * 0.2), base);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(f);
    p.restore();
  };
  // Largest and reddest first; each smaller, paler tongue is painted over it as the core.
  tongue(1.0, QColor(226, 92, 28));
  tongue(0.72, QColor(255, 170, 50));
  tongue(0.42, QColor(255, 238, 160));
}

void Vignette(QImage& image, double strength) {
  // Distances are normalised per axis, so the edge midpoints sit at 1/1.35 ≈ 0.74 and the corners
  // at about 1.05, clamped to 1. k = 1 − strength·d³: with strength 0.75 the corners keep 25% of
  // their brightness, the edge midpoints about 70% and the centre all of it. Alpha is kept.
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    // Pixels are read as QRgb, so the image must hold 32 bits per pixel.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.35);
      const double k = 1 - strength * d * d * d;
      const QRgb c = line[x];
      line[x] = qRgba(Clamp(static_cast<int>(qRed(c) * k)), Clamp(static_cast<int>(qGreen(c) * k)),
                      Clamp(static_cast<int>(qBlue(c) * k)), qAlpha(c));
    }
  }
}

void Grain(QImage& image, std::uint32_t seed, double amount) {
  // The fibres follow the picture's own coordinates; the specks are the paper's
  // finest texture, one to a device pixel.
  const double s = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      // Fully transparent pixels are left untouched.
      if (qAlpha(c) == 0) continue;
      // Dividing by the pixel ratio keeps fibre size fixed in picture coordinates at any Scale();
      // the y factor of 0.12 against 0.9 stretches each fibre along y. The speck hash uses raw
      // device pixels, one value per pixel.
      const double fibre = Noise(x / s * 0.9, y / s * 0.12, seed) - 0.5;
      const double speck = Lattice(x, y, seed + 7) - 0.5;
      // Both terms lie in [−0.5, 0.5], so k stays within 1 ± amount/2: an amount of 0.07 changes a
      // channel by at most 3.5%.
      const double k = 1 + amount * (fibre * 0.6 + speck * 0.4);
      line[x] = qRgba(Clamp(static_cast<int>(qRed(c) * k)), Clamp(static_cast<int>(qGreen(c) * k)),
                      Clamp(static_cast<int>(qBlue(c) * k)), qAlpha(c));
    }
  }
}

QImage Parchment(int width, int height, std::uint32_t seed, const QColor& base) {
  // Fills device pixels but samples the cloud noise in picture coordinates, over features about 70
  // pixels wide, so a scale-2 parchment shows the same clouds as a scale-1 one. k spans 0.86 to
  // 1.10, and blue is taken a further 2% lower. RGB32 has no alpha channel.
  const int s = Scale();
  QImage image(width * s, height * s, QImage::Format_RGB32);
  image.setDevicePixelRatio(s);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double cloud = Fbm(x / static_cast<double>(s) / 70.0, y / static_cast<double>(s) / 70.0, seed, 4);
      const double k = 0.86 + 0.24 * cloud;
      line[x] = qRgb(Clamp(static_cast<int>(base.red() * k)), Clamp(static_cast<int>(base.green() * k)),
                     Clamp(static_cast<int>(base.blue() * k * 0.98)));
    }
  }
  Grain(image, seed + 3, 0.06);
  return image;
}

int Scale() { return drawingScale; }
// Values below 1 are raised to 1.
void SetScale(int scale) { drawingScale = std::max(1, scale); }

// A transparent image starts fully transparent in premultiplied ARGB; an opaque one starts black
// in RGB32. The pixel ratio lets a painter on it work in the width and height passed here.
QImage NewImage(int width, int height, bool transparent) {
  const int s = Scale();
  QImage image(width * s, height * s, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image.setDevicePixelRatio(s);
  image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
  return image;
}

QImage Cut(const QImage& image, const QRect& rect) {
  const qreal s = image.devicePixelRatio();
  // The rectangle is scaled to device pixels: at Scale() 2, a rect at (10, 10) of 20×20 copies
  // device pixels from (20, 20), 40×40; the ratio is set on the copy so it reports its size in
  // picture coordinates.
  QImage part = image.copy(QRectF(rect.topLeft() * s, rect.size() * s).toRect());
  part.setDevicePixelRatio(s);
  return part;
}

void WallTorch(QPainter& p, QPointF at, double phase) {
  // The glow comes first so the bracket is painted over the light; its alpha flickers between 106
  // and 134 at three times the phase rate.
  Glow(p, at + QPointF(0, -14), 120, Pal::Torch, 120 + static_cast<int>(14 * std::sin(phase * 3)));
  // The iron bracket and the wooden shaft.
  Body(p, Poly({at + QPointF(-5, 0), at + QPointF(5, 0), at + QPointF(3, 26), at + QPointF(-3, 26)}), Pal::Wood, 1.2);
  Body(p, Poly({at + QPointF(-8, 12), at + QPointF(8, 12), at + QPointF(8, 17), at + QPointF(-8, 17)}),
       QColor(70, 66, 62), 1.0);
  Body(p, Oval(at + QPointF(0, -1), 7, 3.5), QColor(90, 60, 36), 1.0);
  Flame(p, at + QPointF(0, -2), 24, phase * 2);
}

void DrawRoom(QPainter& p, int width, int height, const Room& room, std::uint32_t seed, double phase) {
  // Every random choice comes from one Rng in a fixed order, so the seed fixes the whole room;
  // adding or reordering a draw changes every block after it.
  Rng rng(seed);
  const double h = room.horizon;
  // The wall: rows of blocks, each its own shade, with ink joints.
  p.fillRect(QRectF(0, 0, width, h), room.wall);
  const double rowH = 24;
  // Rows of 24 pixels fill down to the horizon; the last row may cross it, and the floor painted
  // afterwards covers the overlap.
  for (int row = 0; row * rowH < h; ++row) {
    const double y = row * rowH;
    // Each row starts 0–40 pixels left of the edge, so vertical joints don't line up from row to
    // row.
    double x = -rng.Range(0, 40);
    while (x < width) {
      const double w = rng.Range(34, 58);
      const QRectF block(x, y, w, rowH);
      // Each block's shade lies between 82% and 110% of the wall colour.
      const double t = rng.Range(0.82, 1.1);
      QColor c = room.wall;
      c.setRgb(Clamp(static_cast<int>(c.red() * t)), Clamp(static_cast<int>(c.green() * t)),
               Clamp(static_cast<int>(c.blue() * t)));
      QPainterPath b;
      b.addRoundedRect(block.adjusted(1, 1, -1, -1), 3, 3);
      Wash(p, b, c);
      Ink(p, b, 0.9, QColor(36, 26, 18, 170));
      // Int(0, 2) has three outcomes, so about one block in three gets hatching over its
      // lower-right corner.
      if (rng.Int(0, 2) == 0) {
        QPainterPath corner;
        corner.addRect(QRectF(block.right() - w * 0.45, block.top() + rowH * 0.45, w * 0.45, rowH * 0.55));
        Hatch(p, b.intersected(corner), 60, 2.6, 0.6, QColor(36, 26, 18, 110), rng);
      }
      // Int(0, 6) has seven outcomes, so about one block in seven gets a crack of three jags, each
      // 4–7 pixels down.
      if (rng.Int(0, 6) == 0) {  // a crack
        QPointF a(x + rng.Range(5, w - 5), y + 2);
        QPainterPath crack(a);
        for (int i = 0; i < 3; ++i) crack.lineTo(a += QPointF(rng.Range(-4, 4), rng.Range(4, 7)));
        Ink(p, crack, 0.7, QColor(36, 26, 18, 150));
      }
      x += w;
    }
  }
  // The floor: flagstones running towards the eye.
  p.fillRect(QRectF(0, h, width, height - h), room.floor);
  const double vx = width / 2.0;
  // The vanishing point sits centred, 160 pixels above the horizon.
  const double vy = h - 160;
  // Each gap is 1.45 times the last (8, 11.6, 16.8 and so on), so rows widen towards the viewer.
  for (double y = h, step = 8; y < height; y += step, step *= 1.45) {
    Line(p, QPointF(0, y), QPointF(width, y), 0.9, QColor(30, 22, 14, 150));
  }
  for (int i = -12; i <= 12; ++i) {
    const double bx = vx + i * 46;
    // Lines are 46 pixels apart at the bottom edge and converge on the vanishing point, so each
    // top x is pulled in by (h − vy)/(height − vy). In Empty (384×232, horizon 150) that factor is
    // 160/242 ≈ 0.66, and the line ending at x = 376 starts at x ≈ 313.6 on the horizon.
    const QPointF top = QPointF(vx + (bx - vx) * (h - vy) / (height - vy), h);
    Line(p, top, QPointF(bx, height), 0.9, QColor(30, 22, 14, 130));
  }
  // An 18-pixel fading band darkens the floor just below the wall.
  QLinearGradient shade(0, h, 0, h + 18);
  shade.setColorAt(0, QColor(20, 14, 8, 150));
  shade.setColorAt(1, QColor(20, 14, 8, 0));
  p.fillRect(QRectF(0, h, width, 18), shade);
  Line(p, QPointF(0, h), QPointF(width, h), 1.3, QColor(30, 22, 14, 200));
  // The torch hangs at 42% of the horizon height, so a horizon of 150 puts it at y = 63.
  if (room.torchX >= 0) WallTorch(p, QPointF(room.torchX, h * 0.42), phase);
}

}  // namespace artgen
