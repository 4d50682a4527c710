#include "media/Art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qlm::Art {

namespace {

// A fixed little generator for the wobble of the ink lines and the grain of the
// stone. It never touches the game's dice, so drawing a picture changes no roll.
class Grain {
 public:
  explicit Grain(std::uint32_t seed) : state_(seed) {}
  // A whole number from 0 to range - 1.
  int Next(int range) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(range));
  }
  // A number from -amount to +amount.
  double Wobble(double amount) { return (Next(2001) - 1000) / 1000.0 * amount; }

 private:
  std::uint32_t state_;
};

// The same value for the same point, as rough as a hash: the stone's grain.
int Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xff);
}

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A line drawn by hand: a few small bends along the way.
void InkLine(QPainter& p, QPointF from, QPointF to, Grain& grain, double wobble = 0.8) {
  QPainterPath path(from);
  constexpr int kSteps = 4;
  for (int i = 1; i < kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    path.lineTo(from + (to - from) * t + QPointF(grain.Wobble(wobble), grain.Wobble(wobble)));
  }
  path.lineTo(to);
  p.drawPath(path);
}

const QColor kInk(118, 114, 108, 110);
const QColor kFaintInk(118, 114, 108, 60);

void DrawBricks(QPainter& p, Grain& grain, int width, int height) {
  constexpr int kRow = 28;
  constexpr int kBrick = 62;
  for (int row = 0; row * kRow < height; ++row) {
    const int y = row * kRow;
    const int offset = row % 2 == 0 ? 0 : -kBrick / 2;
    for (int x = offset; x < width; x += kBrick) {
      const QRectF brick(x + 2 + grain.Wobble(1), y + 2 + grain.Wobble(1), kBrick - 4, kRow - 4);
      const int shade = 224 + grain.Next(7);
      p.fillRect(brick, QColor(shade, shade - 1, shade - 5));

      p.setPen(QPen(kInk, 1.1));
      InkLine(p, brick.topLeft(), brick.topRight(), grain);
      InkLine(p, brick.topRight(), brick.bottomRight(), grain);
      InkLine(p, brick.bottomRight(), brick.bottomLeft(), grain);
      InkLine(p, brick.bottomLeft(), brick.topLeft(), grain);

      // Now and then a little hatching in the lower corner, as a pen would shade it.
      if (grain.Next(4) == 0) {
        p.setPen(QPen(kFaintInk, 1.0));
        for (int h = 0; h < 4; ++h) {
          const double hx = brick.right() - 4 - h * 5;
          InkLine(p, QPointF(hx, brick.bottom() - 2), QPointF(hx - 6, brick.bottom() - 10), grain, 0.4);
        }
      }
    }
  }
}

void DrawShelf(QPainter& p, Grain& grain) {
  // A plank on two brackets, with books and flasks.
  const double y = 612;
  p.fillRect(QRectF(30, y, 492, 12), QColor(226, 223, 216));
  p.setPen(QPen(QColor(96, 92, 86, 150), 1.3));
  InkLine(p, QPointF(30, y), QPointF(522, y), grain);
  InkLine(p, QPointF(30, y + 12), QPointF(522, y + 12), grain);
  for (const double bx : {70.0, 480.0}) {
    InkLine(p, QPointF(bx, y + 12), QPointF(bx, y + 40), grain);
    InkLine(p, QPointF(bx, y + 40), QPointF(bx + 24, y + 12), grain);
  }

  double x = 44;
  for (int i = 0; i < 11; ++i) {
    const double w = 12 + grain.Next(10);
    const double h = 46 + grain.Next(26);
    const QRectF book(x, y - h, w, h);
    const int shade = 212 + grain.Next(14);
    p.fillRect(book, QColor(shade, shade - 2, shade - 6));
    p.setPen(QPen(QColor(96, 92, 86, 140), 1.1));
    p.drawRect(book);
    InkLine(p, QPointF(x + 2, y - h + 8), QPointF(x + w - 2, y - h + 8), grain, 0.3);
    InkLine(p, QPointF(x + 2, y - 10), QPointF(x + w - 2, y - 10), grain, 0.3);
    x += w + 1;
  }

  x += 18;
  for (int i = 0; i < 5; ++i) {
    const double r = 10 + grain.Next(6);
    const QPointF centre(x + r, y - r);
    p.setPen(QPen(QColor(96, 92, 86, 140), 1.2));
    p.setBrush(QColor(232, 230, 226));
    p.drawEllipse(centre, r, r);
    p.drawRect(QRectF(centre.x() - 3, centre.y() - r - 14, 6, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFaintInk, 1.0));
    InkLine(p, centre + QPointF(-r + 3, 2), centre + QPointF(r - 3, 2), grain, 0.3);
    x += 2 * r + 16;
  }
}

void DrawSkullHeap(QPainter& p, Grain& grain) {
  for (int i = 0; i < 16; ++i) {
    const double cx = 40 + grain.Next(470);
    const double cy = 780 + grain.Next(60);
    const double r = 11 + grain.Next(5);
    p.setPen(QPen(QColor(96, 92, 86, 140), 1.2));
    p.setBrush(QColor(230, 228, 223));
    p.drawEllipse(QPointF(cx, cy), r, r * 0.9);
    p.drawRoundedRect(QRectF(cx - r * 0.5, cy + r * 0.55, r, r * 0.6), 2, 2);
    p.setBrush(QColor(140, 136, 130, 140));
    p.drawEllipse(QPointF(cx - r * 0.38, cy + 1), r * 0.22, r * 0.26);
    p.drawEllipse(QPointF(cx + r * 0.38, cy + 1), r * 0.22, r * 0.26);
  }
  p.setBrush(Qt::NoBrush);
}

QImage DrawBackground() {
  constexpr int kWidth = 552;
  constexpr int kHeight = 850;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(229, 227, 222));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Grain grain(0x51a7u);
  DrawBricks(p, grain, kWidth, kHeight);
  DrawShelf(p, grain);
  DrawSkullHeap(p, grain);
  return image;
}

QImage DrawBoardTexture() {
  constexpr int kWidth = 222;
  constexpr int kHeight = 262;
  constexpr int kCell = 7;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      // Coarse blotches, smoothly blended, and a fine grain on top.
      const int gx = x / kCell;
      const int gy = y / kCell;
      const double fx = static_cast<double>(x % kCell) / kCell;
      const double fy = static_cast<double>(y % kCell) / kCell;
      const double top = Hash(gx, gy, 7) * (1 - fx) + Hash(gx + 1, gy, 7) * fx;
      const double bottom = Hash(gx, gy + 1, 7) * (1 - fx) + Hash(gx + 1, gy + 1, 7) * fx;
      const double blotch = (top * (1 - fy) + bottom * fy) / 255.0;
      const int v = 186 + static_cast<int>(blotch * 20) + Hash(x, y, 11) % 7;
      line[x] = qRgb(v, v, v - 4);
    }
  }
  return image;
}

const QColor kOutline(30, 22, 14);

QImage DrawArrowNorth() {
  QImage image = Transparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The shaft.
  p.setPen(QPen(kOutline, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 29), QPointF(16, 9));
  p.setPen(QPen(QColor(226, 200, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 29), QPointF(16, 9));

  // The fletching: two pairs of red feathers with a white stripe.
  p.setPen(QPen(kOutline, 1.0));
  for (const double side : {-1.0, 1.0}) {
    const QPolygonF feather({QPointF(16 + side * 1, 18), QPointF(16 + side * 7, 23), QPointF(16 + side * 7, 31),
                             QPointF(16 + side * 1, 27)});
    p.setBrush(QColor(196, 44, 36));
    p.drawPolygon(feather);
    p.setPen(QPen(QColor(245, 240, 230), 1.2));
    p.drawLine(QPointF(16 + side * 2, 22), QPointF(16 + side * 6, 25.5));
    p.setPen(QPen(kOutline, 1.0));
  }

  // The head.
  const QPolygonF head({QPointF(16, 1.5), QPointF(23, 12), QPointF(16, 9.5), QPointF(9, 12)});
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(214, 218, 226));
  p.drawPolygon(head);
  return image;
}

QImage DrawTorch() {
  QImage image = Transparent(32, 40);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The handle, narrowing downwards, with two bands of cord.
  const QPolygonF handle({QPointF(11.5, 19), QPointF(20.5, 19), QPointF(18, 39), QPointF(14, 39)});
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(128, 84, 42));
  p.drawPolygon(handle);
  p.setPen(QPen(QColor(70, 44, 20), 1.5));
  p.drawLine(QPointF(12.5, 25), QPointF(19.5, 25));
  p.drawLine(QPointF(13.2, 31), QPointF(18.8, 31));

  // The pitch-soaked head.
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(62, 46, 30));
  p.drawRoundedRect(QRectF(10, 14, 12, 6), 2, 2);

  // The flame: an orange tongue with a yellow heart.
  QPainterPath outer(QPointF(16, 0.5));
  outer.cubicTo(QPointF(19, 5), QPointF(25, 8), QPointF(22, 14.5));
  outer.lineTo(QPointF(10, 14.5));
  outer.cubicTo(QPointF(7, 9), QPointF(13, 6), QPointF(16, 0.5));
  p.setPen(QPen(QColor(176, 60, 10), 1.0));
  p.setBrush(QColor(242, 128, 22));
  p.drawPath(outer);
  QPainterPath inner(QPointF(16, 5.5));
  inner.cubicTo(QPointF(18, 8.5), QPointF(21, 10.5), QPointF(19.5, 14.5));
  inner.lineTo(QPointF(12.5, 14.5));
  inner.cubicTo(QPointF(11, 11), QPointF(14, 9), QPointF(16, 5.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 224, 70));
  p.drawPath(inner);
  return image;
}

QImage DrawRope() {
  QImage image = Transparent(61, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // A flat coil seen from above, wound from the outside in, with its loose end
  // running off to the upper left.
  QPainterPath coil(QPointF(6, 6));
  coil.cubicTo(QPointF(10, 14), QPointF(2, 26), QPointF(6, 38));
  const QPointF centre(31, 39);
  constexpr double kTurns = 3.2;
  constexpr int kSteps = 160;
  const double startAngle = std::numbers::pi;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double angle = startAngle + t * kTurns * 2 * std::numbers::pi;
    const double r = 25 - t * 19;
    coil.lineTo(centre + QPointF(r * std::cos(angle), r * 0.78 * std::sin(angle)));
  }
  p.setPen(QPen(QColor(84, 56, 24), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(coil);
  p.setPen(QPen(QColor(206, 164, 96), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(coil);

  // The twist of the strands: short dark strokes across the rope.
  p.setPen(QPen(QColor(120, 84, 40), 1.0));
  const double length = coil.length();
  for (double at = 3; at < length - 2; at += 4.5) {
    const double percent = coil.percentAtLength(at);
    const QPointF point = coil.pointAtPercent(percent);
    const double angle = coil.angleAtPercent(percent) * std::numbers::pi / 180.0;
    const QPointF along(std::cos(angle), -std::sin(angle));
    const QPointF across(-along.y(), along.x());
    p.drawLine(point - across * 1.6 - along * 1.0, point + across * 1.6 + along * 1.0);
  }
  return image;
}

QImage DrawPotion() {
  QImage image = Transparent(61, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const QPointF centre(30.5, 41);
  constexpr double kRadius = 16;
  QPainterPath flask;
  flask.addEllipse(centre, kRadius, kRadius);
  QPainterPath neck;
  neck.addRect(QRectF(25.5, 13, 10, 16));
  flask = flask.united(neck);

  // The glass, the potion in its lower part, a highlight, the cork.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(222, 232, 240, 200));
  p.drawPath(flask);
  QPainterPath liquid;
  liquid.addRect(QRectF(0, centre.y() - 5, 61, 64));
  p.setBrush(QColor(164, 28, 74));
  p.drawPath(flask.intersected(liquid));
  p.setPen(QPen(QColor(240, 170, 200), 1.2));
  p.drawLine(QPointF(centre.x() - 13, centre.y() - 5), QPointF(centre.x() + 13, centre.y() - 5));
  p.setPen(QPen(QColor(30, 32, 44), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(flask);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(centre.x() - 11, centre.y() - 11, 22, 22), 100 * 16, 60 * 16);
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(150, 104, 58));
  p.drawRoundedRect(QRectF(24, 6, 13, 8), 2, 2);
  return image;
}

QImage DrawSun() {
  QImage image = Transparent(32, 30);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(16, 15);
  p.setPen(QPen(QColor(214, 130, 0), 1.0));
  p.setBrush(QColor(255, 206, 0));
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * std::numbers::pi * i / kRays;
    const double half = std::numbers::pi / kRays * 0.55;
    const QPolygonF ray({centre + QPointF(9.5 * std::cos(a - half), 9.5 * std::sin(a - half)),
                         centre + QPointF(14.5 * std::cos(a), 14.5 * std::sin(a)),
                         centre + QPointF(9.5 * std::cos(a + half), 9.5 * std::sin(a + half))});
    p.drawPolygon(ray);
  }
  p.setBrush(QColor(255, 232, 40));
  p.drawEllipse(centre, 8.5, 8.5);
  return image;
}

// A skull filling the given rectangle (about 25 wide and 32 high).
void PaintSkull(QPainter& p, const QRectF& r) {
  const double sx = r.width() / 25.0;
  const double sy = r.height() / 32.0;
  auto at = [&](double x, double y) { return QPointF(r.left() + x * sx, r.top() + y * sy); };
  auto box = [&](double x, double y, double w, double h) { return QRectF(at(x, y), QSizeF(w * sx, h * sy)); };

  p.setPen(QPen(QColor(56, 56, 56), 1.2));
  p.setBrush(QColor(176, 176, 172));
  QPainterPath head;
  head.addEllipse(box(1.5, 1, 22, 21));
  QPainterPath jaw;
  jaw.addRoundedRect(box(6, 16, 13, 14.5), 3 * sx, 3 * sy);
  p.drawPath(head.united(jaw));

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(36, 36, 36));
  p.drawEllipse(box(5, 9, 6, 6.5));
  p.drawEllipse(box(14, 9, 6, 6.5));
  p.drawPolygon(QPolygonF({at(12.5, 16.5), at(10.8, 20), at(14.2, 20)}));

  p.setPen(QPen(QColor(56, 56, 56), 1.0));
  for (const double x : {9.5, 12.5, 15.5}) p.drawLine(at(x, 24), at(x, 30));
  p.drawLine(at(7, 26.5), at(18, 26.5));
}

QImage DrawSkull() {
  QImage image = Transparent(25, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintSkull(p, QRectF(0, 0, 25, 32));
  return image;
}

QImage DrawCandleSkull() {
  QImage image = Transparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintSkull(p, QRectF(6, 13, 20, 19));

  // A red candle on the crown, with a drip of wax and its flame.
  p.setPen(QPen(QColor(90, 0, 0), 1.0));
  p.setBrush(QColor(214, 24, 24));
  p.drawRect(QRectF(13, 5.5, 6, 9));
  p.drawRoundedRect(QRectF(17.5, 8, 2.5, 5), 1, 1);
  p.setPen(QPen(QColor(30, 30, 30), 1.0));
  p.drawLine(QPointF(16, 5.5), QPointF(16, 3.5));
  QPainterPath flame(QPointF(16, 0));
  flame.cubicTo(QPointF(18.5, 2.5), QPointF(18.5, 4.5), QPointF(16, 5));
  flame.cubicTo(QPointF(13.5, 4.5), QPointF(13.5, 2.5), QPointF(16, 0));
  p.setPen(QPen(QColor(230, 120, 0), 0.8));
  p.setBrush(QColor(255, 214, 40));
  p.drawPath(flame);
  return image;
}

QImage DrawMap() {
  QImage image = Transparent(32, 32);
  QPainter p(&image);
  p.fillRect(QRect(2, 1, 28, 30), QColor(190, 190, 186));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawRect(QRect(2, 1, 27, 29));
  const QColor green(0, 128, 0);
  for (const QPoint corner : {QPoint(4, 3), QPoint(23, 3), QPoint(4, 24), QPoint(23, 24)}) {
    p.fillRect(QRect(corner, QSize(5, 5)), green);
  }
  p.fillRect(QRect(13, 13, 6, 6), QColor(255, 0, 0));
  p.fillRect(QRect(9, 3, 14, 5), QColor(0, 0, 255));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(QPointF(6.5, 5.5), 2, 2);
  return image;
}

QImage DrawDagger() {
  QImage image = Transparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kOutline, 1.0));
  p.setBrush(QColor(224, 226, 232));
  p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(14.5, 10.5), QPointF(10.5, 14.5)}));
  p.setPen(QPen(QColor(170, 172, 180), 0.8));
  p.drawLine(QPointF(2, 2), QPointF(12, 12));
  p.setPen(QPen(kOutline, 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 9), QPointF(9, 17));
  p.drawLine(QPointF(14, 14), QPointF(21, 21));
  p.setPen(QPen(QColor(210, 168, 60), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 9), QPointF(9, 17));
  p.setPen(QPen(QColor(120, 74, 36), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 14), QPointF(21, 21));
  p.setPen(QPen(kOutline, 1.0));
  p.setBrush(QColor(210, 168, 60));
  p.drawEllipse(QPointF(22.5, 22.5), 2.4, 2.4);
  return image;
}

}  // namespace

const QImage& Background() {
  static const QImage image = DrawBackground();
  return image;
}

const QImage& BoardTexture() {
  static const QImage image = DrawBoardTexture();
  return image;
}

const QImage& Arrow(int direction) {
  static const std::array<QImage, 4> arrows = [] {
    const QImage north = DrawArrowNorth();
    std::array<QImage, 4> turned;
    for (int d = 0; d < 4; ++d) turned[d] = north.transformed(QTransform().rotate(90.0 * d));
    return turned;
  }();
  return arrows[static_cast<std::size_t>(direction & 3)];
}

const QImage& Torch() {
  static const QImage image = DrawTorch();
  return image;
}

const QImage& Rope() {
  static const QImage image = DrawRope();
  return image;
}

const QImage& Potion() {
  static const QImage image = DrawPotion();
  return image;
}

const QImage& Sun() {
  static const QImage image = DrawSun();
  return image;
}

const QImage& Skull() {
  static const QImage image = DrawSkull();
  return image;
}

QIcon CandleSkullIcon() {
  static const QImage image = DrawCandleSkull();
  return QIcon(QPixmap::fromImage(image));
}

QIcon MapIcon() {
  static const QImage image = DrawMap();
  return QIcon(QPixmap::fromImage(image));
}

QCursor DaggerCursor() {
  static const QImage image = DrawDagger();
  return QCursor(QPixmap::fromImage(image), 1, 1);
}

}  // namespace qlm::Art
