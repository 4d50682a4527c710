// The game's icon: a skull with a burning red candle on its crown, on a dark stone
// tile. The shapes are laid out once on a 256-unit square; the small sizes draw them
// plain with outlines a pixel wide, the large ones add the candle's glow, the pen's
// shading, teeth and drips of wax. The SVG writes the same shapes as path data.

#include "Figures.h"
#include "Subjects.h"

#include <QByteArray>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr double kUnits = 256;

const QColor kTileTop(74, 60, 52);
const QColor kTileBottom(30, 22, 18);
const QColor kTileEdge(176, 132, 62);
const QColor kHole(40, 26, 18);
const QColor kWax(176, 28, 24);
const QColor kFlameOuter(226, 92, 28);
const QColor kFlameMiddle(255, 170, 50);
const QColor kFlameInner(255, 238, 160);

// One filled and outlined shape of the icon.
struct Shape {
  QPainterPath path;
  QColor fill;
  double outline = 0;  // in pixels at the size drawn; 0 for none
};

QPainterPath Tile() {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(10, 10, 236, 236), 44, 44);
  return tile;
}

QPainterPath Tongue(QPointF base, double h, double w) {
  QPainterPath f;
  f.moveTo(base);
  f.cubicTo(base + QPointF(-w * 1.3, -h * 0.2), base + QPointF(-w * 0.6, -h * 0.7), base + QPointF(w * 0.1, -h));
  f.cubicTo(base + QPointF(w * 0.7, -h * 0.65), base + QPointF(w * 1.3, -h * 0.2), base);
  f.closeSubpath();
  return f;
}

constexpr QPointF kSkull(128, 172);
constexpr double kSkullR = 62;
constexpr QRectF kCandle(110, 64, 36, 62);
constexpr QPointF kFlameBase(128, 60);

// The shapes from the back to the front.
std::vector<Shape> Shapes() {
  const QPointF c = kSkull;
  const double r = kSkullR;
  std::vector<Shape> shapes;
  QPainterPath mandible;
  mandible.addRoundedRect(QRectF(c.x() - r * 0.52, c.y() + r * 0.72, r * 1.04, r * 0.5), r * 0.2, r * 0.2);
  shapes.push_back({mandible, Pal::Bone.darker(110), 1});
  const QPainterPath head = Oval(c, r, r * 0.9)
                                .united(Poly({c + QPointF(-r * 0.8, r * 0.2), c + QPointF(r * 0.8, r * 0.2),
                                              c + QPointF(r * 0.56, r * 0.95), c + QPointF(-r * 0.56, r * 0.95)}));
  shapes.push_back({head, Pal::Bone, 1});
  shapes.push_back({Oval(c + QPointF(-r * 0.4, r * 0.18), r * 0.27, r * 0.31), kHole, 0});
  shapes.push_back({Oval(c + QPointF(r * 0.4, r * 0.18), r * 0.27, r * 0.31), kHole, 0});
  shapes.push_back(
      {Poly({c + QPointF(0, r * 0.46), c + QPointF(-r * 0.13, r * 0.7), c + QPointF(r * 0.13, r * 0.7)}), kHole, 0});
  QPainterPath wax;
  wax.addRoundedRect(kCandle, 7, 7);
  // The puddle of wax where the candle stands on the crown.
  wax = wax.united(Oval(QPointF(128, kCandle.bottom()), 30, 9));
  shapes.push_back({wax, kWax, 1});
  shapes.push_back({Tongue(kFlameBase, 50, 16), kFlameOuter, 0});
  shapes.push_back({Tongue(kFlameBase, 34, 11), kFlameMiddle, 0});
  shapes.push_back({Tongue(kFlameBase, 19, 6.5), kFlameInner, 0});
  return shapes;
}

QByteArray Number(double v) { return QByteArray::number(std::round(v * 100) / 100, 'g', 6); }

QByteArray Colour(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }

QByteArray PathData(const QPainterPath& path) {
  QByteArray d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (i > 0) d += "Z";
      d += "M" + Number(e.x) + "," + Number(e.y);
    } else if (e.isLineTo()) {
      d += "L" + Number(e.x) + "," + Number(e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
      d += "C" + Number(e.x) + "," + Number(e.y) + " " + Number(c2.x) + "," + Number(c2.y) + " " + Number(to.x) + "," +
           Number(to.y);
      i += 2;
    }
  }
  return d + "Z";
}

}  // namespace

QImage AppIcon(int size) {
  QImage image = NewImage(size, size, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double unit = kUnits / size;  // one pixel in layout units
  const bool rich = size >= 64;
  p.scale(1 / unit, 1 / unit);

  QLinearGradient stone(0, 10, 0, 246);
  stone.setColorAt(0, kTileTop);
  stone.setColorAt(1, kTileBottom);
  p.setPen(QPen(kTileEdge, std::max(1.0, size / 48.0) * unit));
  p.setBrush(stone);
  p.drawPath(Tile());
  p.save();
  p.setClipPath(Tile());
  if (rich) {
    Glow(p, kFlameBase + QPointF(0, -14), 150, Pal::Torch, 170);
    Rng rng(401);
    Hatch(p, Tile().subtracted(Oval(QPointF(128, 70), 150, 150)), 55, 9, 1.6, QColor(0, 0, 0, 70), rng);
  } else {
    Glow(p, kFlameBase, 90, Pal::Torch, 110);
  }
  p.restore();

  const double ink = std::max(1.0, size / 40.0) * unit;
  if (size <= 24) {
    // The smallest icons fill more of the tile, so that the flame and the eyes keep a pixel or two.
    p.translate(128, 140);
    p.scale(1.14, 1.14);
    p.translate(-128, -140);
  }
  for (const Shape& s : Shapes()) {
    if (rich) Wash(p, s.path, s.fill);
    else {
      p.setPen(Qt::NoPen);
      p.setBrush(s.fill);
      p.drawPath(s.path);
    }
    if (s.outline > 0) Ink(p, s.path, ink);
  }
  if (rich) {
    Rng rng(402);
    const QPointF c = kSkull;
    const double r = kSkullR;
    Shadow(p, Oval(c, r, r * 0.9), 12, QColor(60, 40, 20, 150), rng, 5);
    for (int i = -2; i <= 2; ++i) {
      Line(p, c + QPointF(i * r * 0.17, r * 0.8), c + QPointF(i * r * 0.17, r * 1.08), ink * 0.8);
    }
    // A crack over the brow, and drips of wax down the candle.
    QPainterPath crack;
    crack.moveTo(c + QPointF(r * 0.35, -r * 0.6));
    crack.lineTo(c + QPointF(r * 0.22, -r * 0.4));
    crack.lineTo(c + QPointF(r * 0.3, -r * 0.28));
    crack.lineTo(c + QPointF(r * 0.18, -r * 0.1));
    Ink(p, crack, ink * 0.7);
    Body(p, Limb(kCandle.topLeft() + QPointF(8, 2), kCandle.topLeft() + QPointF(8, 30), 5, 4), kWax.lighter(115),
         ink * 0.6);
    Body(p, Limb(kCandle.topRight() + QPointF(-9, 2), kCandle.topRight() + QPointF(-9, 16), 4, 3.5), kWax.lighter(112),
         ink * 0.6);
    Line(p, kFlameBase + QPointF(0, 4), kFlameBase + QPointF(0, -4), ink);
    Glow(p, kFlameBase + QPointF(0, -18), 40, Pal::Flame, 120);
  }
  p.end();
  return image;
}

QByteArray AppIconSvg() {
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      "<defs>\n"
      "<linearGradient id=\"stone\" x1=\"0\" y1=\"10\" x2=\"0\" y2=\"246\" gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"" +
      Colour(kTileTop) + "\"/><stop offset=\"1\" stop-color=\"" + Colour(kTileBottom) +
      "\"/></linearGradient>\n"
      "<radialGradient id=\"glow\" cx=\"128\" cy=\"46\" r=\"150\" gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"" +
      Colour(Pal::Torch) +
      "\" stop-opacity=\"0.6\"/>"
      "<stop offset=\"0.45\" stop-color=\"" +
      Colour(Pal::Torch) +
      "\" stop-opacity=\"0.2\"/>"
      "<stop offset=\"1\" stop-color=\"" +
      Colour(Pal::Torch) +
      "\" stop-opacity=\"0\"/></radialGradient>\n"
      "</defs>\n";
  const QByteArray tile = PathData(Tile());
  svg += "<path d=\"" + tile + "\" fill=\"url(#stone)\" stroke=\"" + Colour(kTileEdge) + "\" stroke-width=\"4\"/>\n";
  svg += "<path d=\"" + tile + "\" fill=\"url(#glow)\"/>\n";
  for (const Shape& s : Shapes()) {
    svg += "<path d=\"" + PathData(s.path) + "\" fill=\"" + Colour(s.fill) + "\"";
    if (s.outline > 0) {
      svg += " stroke=\"" + Colour(Pal::Ink) + "\" stroke-width=\"5\" stroke-linejoin=\"round\"";
    }
    svg += "/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace artgen
