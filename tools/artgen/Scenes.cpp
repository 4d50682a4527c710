// The catalogue pictures: the swarms, the Giant Spider, crypts and corpses, the
// empty room, the Dragon's portraits found in chests.

#include "Figures.h"
#include "Subjects.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Bundles an opaque image with a painter already drawing on it; image is declared before p, so it
// is built before the painter is handed its address.
struct Canvas {
  QImage image;
  QPainter p;
  Canvas(int w, int h) : image(NewImage(w, h, false)), p(&image) { p.setRenderHint(QPainter::Antialiasing); }
  // Ends the painter before Grain and Vignette rewrite pixels directly, so the canvas can't be
  // drawn on afterwards; grain is fixed at 0.07 and the vignette defaults to 0.75.
  QImage Done(std::uint32_t seed, double vignette = 0.75) {
    p.end();
    Grain(image, seed, 0.07);
    Vignette(image, vignette);
    return image;
  }
};

// Draws in the bat's own units: the painter is moved to c and scaled by s, so wings reaching x =
// ±44 span about 88·s pixels. The final restore undoes the transform.
void Bat(QPainter& p, QPointF c, double s, double flap, Rng& rng) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  const QColor fur(52, 40, 36);
  for (int side : {-1, 1}) {
    // A flap of −1 to 1 moves the wingtips by up to 14 units; the inner points move by 0.6, 0.3
    // and 0.2 of that, so the trailing edge bends rather than the wing moving as a block.
    const double lift = flap * 14;
    QPainterPath wing;
    wing.moveTo(QPointF(side * 4, -3));
    wing.lineTo(QPointF(side * 22, -16 - lift));
    wing.lineTo(QPointF(side * 44, -8 - lift * 0.6));
    wing.quadTo(QPointF(side * 36, -2), QPointF(side * 34, 6 - lift * 0.3));
    wing.quadTo(QPointF(side * 26, 0), QPointF(side * 20, 8 - lift * 0.2));
    wing.quadTo(QPointF(side * 12, 2), QPointF(side * 4, 6));
    wing.closeSubpath();
    Body(p, wing, QColor(84, 62, 54), 1.2);
    // Wing bones: one along the leading edge and two fanning out to the tips of the scallops.
    Line(p, QPointF(side * 4, -3), QPointF(side * 22, -16 - lift), 1.1);
    Line(p, QPointF(side * 22, -16 - lift), QPointF(side * 34, 6 - lift * 0.3), 0.7);
    Line(p, QPointF(side * 22, -16 - lift), QPointF(side * 20, 8 - lift * 0.2), 0.7);
  }
  Body(p, Oval(QPointF(0, 2), 6, 9), fur, 1.1);
  Body(p, Oval(QPointF(0, -8), 5, 4.5), fur, 1.0);
  for (int side : {-1, 1})
    Body(p, Poly({QPointF(side * 2, -11), QPointF(side * 5, -17), QPointF(side * 5, -9)}), fur, 0.8);
  // The eyes are filled directly with no pen; the restore below puts back the pen and brush.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 60, 40));
  p.drawEllipse(QPointF(-2, -8), 1.1, 1.1);
  p.drawEllipse(QPointF(2, -8), 1.1, 1.1);
  p.restore();
  (void)rng;
}

QImage Bats() {
  Canvas c(kSceneWidth, kSceneHeight);
  // Fixed and distinct seeds for the room, the bats and the grain keep them from sharing random
  // numbers.
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 150, .torchX = 40}, 41, 0.3);
  Rng rng(42);
  const QPointF spots[] = {{150, 60}, {220, 42}, {98, 104}, {260, 96}, {190, 120}, {120, 30}, {290, 50}, {60, 150}};
  // Each bat gets a size from 0.9 to 1.5 and a wing position from −1 to 1.
  for (int i = 0; i < 8; ++i) Bat(c.p, spots[i], rng.Range(0.9, 1.5), rng.Range(-1, 1), rng);
  return c.Done(43);
}

void Snake(QPainter& p, const std::vector<QPointF>& spine, double r, const QColor& colour, bool rearing, Rng& rng) {
  // The body tapers from radius 2 at the first spine point to r at the last, where the head goes.
  const QPainterPath body = Tube(spine, 2, r);
  Body(p, body, colour, 1.3);
  // Bands across the back.
  const QPainterPath curve = Smooth(spine, false);
  p.save();
  p.setClipPath(body);
  // Thirteen bands at 1/14 to 13/14 of the length, each 2.4·r long across the body and clipped to
  // it.
  for (int i = 1; i < 14; ++i) {
    const double t = i / 14.0;
    const QPointF a = curve.pointAtPercent(t);
    // Qt gives angleAtPercent in degrees counter-clockwise with y up, so the direction on screen
    // is (cos, −sin) and (sin, cos) is a normal to it.
    const double ang = curve.angleAtPercent(t) * std::numbers::pi / 180;
    const QPointF n(std::sin(ang), std::cos(ang));
    Line(p, a - n * r * 1.2, a + n * r * 1.2, 2.2, colour.darker(160));
  }
  p.restore();
  // The shading comes after the bands so the hatching lies over them.
  Shadow(p, body, 2.5, QColor(20, 20, 10, 130), rng, 2.2);
  // The head at the end of the spine, and a forked tongue.
  const QPointF h = spine.back();
  const double ang = curve.angleAtPercent(1) * std::numbers::pi / 180;
  const QPointF dir(std::cos(ang), -std::sin(ang));
  const QPointF side(-dir.y(), dir.x());
  // A closed outline through five points around the end of the spine: 1.3·r to each side behind
  // it, narrowing to a snout 2.2·r ahead along the final direction.
  const QPainterPath head = Smooth({h - dir * 2 + side * r * 1.3, h + dir * r * 1.8 + side * r * 0.6, h + dir * r * 2.2,
                                    h + dir * r * 1.8 - side * r * 0.6, h - dir * 2 - side * r * 1.3},
                                   true);
  Body(p, head, colour, 1.3);
  Body(p, Oval(h + dir * r * 0.8 + side * r * 0.6, 1.8, 1.8), QColor(240, 200, 40), 0.6);
  // A rearing snake shows a tongue: 8 pixels straight out from the snout, then two prongs 3 pixels
  // to each side.
  if (rearing) {
    const QPointF t0 = h + dir * r * 2.2;
    Line(p, t0, t0 + dir * 8, 1.2, QColor(200, 30, 30));
    Line(p, t0 + dir * 8, t0 + dir * 11 + side * 3, 1.0, QColor(200, 30, 30));
    Line(p, t0 + dir * 8, t0 + dir * 11 - side * 3, 1.0, QColor(200, 30, 30));
  }
}

QImage Snakes() {
  Canvas c(kSceneWidth, kSceneHeight);
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 92, .torchX = 270}, 51, 0.2);
  Rng rng(52);
  // Draw order sets the overlaps: the rearing snake comes third, over the two coiled ones, and the
  // small one last. Each spine runs from tail to head.
  Snake(c.p, {{20, 170}, {60, 150}, {40, 130}, {80, 118}, {110, 130}}, 7, QColor(110, 130, 50), false, rng);
  Snake(c.p, {{300, 186}, {250, 170}, {280, 150}, {230, 140}, {206, 150}}, 7, QColor(150, 110, 50), false, rng);
  Snake(c.p, {{80, 190}, {150, 180}, {190, 186}, {176, 160}, {150, 150}, {148, 120}, {158, 92}, {176, 80}}, 10,
        QColor(120, 140, 60), true, rng);
  Snake(c.p, {{230, 190}, {210, 178}, {236, 170}, {262, 176}}, 5, QColor(90, 100, 50), false, rng);
  return c.Done(53);
}

QImage Centipede() {
  Canvas c(kSceneWidth, kSceneHeight);
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 80, .torchX = 40}, 61, 0.5);
  Rng rng(62);
  const QPainterPath spine =
      Smooth({{330, 150}, {270, 176}, {200, 150}, {150, 110}, {100, 130}, {70, 100}, {90, 66}}, false);
  constexpr int kSegments = 20;
  // Legs first, then the segments from the tail to the head.
  for (int i = kSegments - 1; i >= 0; --i) {
    const double t = i / static_cast<double>(kSegments);
    const QPointF a = spine.pointAtPercent(t);
    const double ang = spine.angleAtPercent(t) * std::numbers::pi / 180;
    const QPointF n(std::sin(ang), std::cos(ang));
    // The segment radius swells from 9 at both ends of the spine to 12 at its middle.
    const double r = 9 + 3 * std::sin(t * std::numbers::pi);
    for (int side : {-1, 1}) {
      // Odd and even segments push their knees 4 pixels in opposite x directions; each knee sits r
      // + 10 out along the normal and each foot 8 further, 6 lower.
      const double kick = (i % 2 ? 1 : -1) * 4;
      const QPointF knee = a + n * side * (r + 10) + QPointF(kick, 0);
      Line(c.p, a, knee, 2.4);
      Line(c.p, knee, knee + n * side * 8 + QPointF(kick, 6), 1.8);
    }
  }
  // The loop runs from t = 0.95 down to 0, so segments nearer the start of the spine are painted
  // over those after them.
  for (int i = kSegments - 1; i >= 0; --i) {
    const double t = i / static_cast<double>(kSegments);
    const QPointF a = spine.pointAtPercent(t);
    const double r = 9 + 3 * std::sin(t * std::numbers::pi);
    const QPainterPath seg = Oval(a, r, r * 0.9);
    // darker(100) leaves the colour as it is and darker(115) shades every odd segment, giving
    // alternating bands.
    Body(c.p, seg, QColor(150, 70, 40).darker(100 + (i % 2) * 15), 1.2);
    Shadow(c.p, seg, 3, QColor(40, 10, 0, 140), rng, 2.2);
  }
  // The head: mandibles, eyes and long feelers.
  const QPointF h(90, 66);
  Body(c.p, Oval(h, 13, 11), QColor(120, 50, 30), 1.3);
  for (int side : {-1, 1}) {
    QPainterPath feeler;
    feeler.moveTo(h + QPointF(side * 5, -8));
    feeler.cubicTo(h + QPointF(side * 14, -40), h + QPointF(side * 34, -30), h + QPointF(side * 44, -50));
    Ink(c.p, feeler, 1.6);
    QPainterPath fang;
    fang.moveTo(h + QPointF(side * 8, 6));
    fang.quadTo(h + QPointF(side * 16, 18), h + QPointF(side * 4, 22));
    Ink(c.p, fang, 3, Pal::Ink);
    Body(c.p, Oval(h + QPointF(side * 5, -2), 2.6, 2.6), QColor(240, 210, 60), 0.7);
  }
  return c.Done(63);
}

QImage Spider() {
  Canvas c(kSceneWidth, kSceneHeight);
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 170, .torchX = 290, .wall = QColor(96, 90, 80)}, 71, 0.9);
  Rng rng(72);
  // The web across the wall.
  const QPointF hub(150, 80);
  // Fourteen spokes at steps of π/7 go once round the hub, each 300 pixels long.
  for (int i = 0; i < 14; ++i)
    Line(c.p, hub, hub + QPointF(std::cos(i * std::numbers::pi / 7) * 300, std::sin(i * std::numbers::pi / 7) * 300),
         0.8, QColor(235, 230, 215, 170));
  // Rings grow by 28% from radius 14 while under 200 (14, 17.9, 22.9 and so on), eleven in all.
  // Each closes on its first spoke at i = 14, and every odd spoke point is pulled 6% inward so the
  // silk sags between spokes.
  for (double r = 14; r < 200; r *= 1.28) {
    QPainterPath ring;
    for (int i = 0; i <= 14; ++i) {
      const double sag = r * 0.06 * (i % 2);
      const QPointF pt =
          hub + QPointF(std::cos(i * std::numbers::pi / 7) * (r - sag), std::sin(i * std::numbers::pi / 7) * (r - sag));
      if (i == 0) ring.moveTo(pt);
      else ring.lineTo(pt);
    }
    Ink(c.p, ring, 0.7, QColor(235, 230, 215, 150));
  }
  // Eight jointed legs, then the body.
  const QPointF body(160, 100);
  const QColor black(46, 36, 32);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 4; ++i) {
      // ang runs from −50 to 40 and only lowers the feet: 35, 38, 41 and 44 pixels below the
      // knees.
      const double ang = -50 + i * 30;
      const QPointF hip = body + QPointF(side * 12, -4 + i * 5);
      // Hips step down 5 pixels per leg; each knee reaches further out and lower than the one
      // before.
      const QPointF knee = hip + QPointF(side * (50 + i * 4), -30 + i * 12);
      const QPointF foot = knee + QPointF(side * (24 + i * 8), 40 + ang * 0.1);
      // The two segments are united into one outline so the ink doesn't cross the knee joint.
      Body(c.p, Limb(hip, knee, 4.5, 3.5).united(Limb(knee, foot, 3.5, 1.5)), black, 1.2);
      // Three short bristles at a quarter, a half and three quarters of the lower leg.
      for (int k = 0; k < 3; ++k)
        Line(c.p, knee + (foot - knee) * (0.25 + k * 0.25),
             knee + (foot - knee) * (0.25 + k * 0.25) + QPointF(side * 3, -3), 0.7);
    }
  }
  // The abdomen, its red mark and its shading come before the head, so the head overlaps them.
  const QPainterPath abdomen = Oval(body + QPointF(0, 36), 30, 36);
  Body(c.p, abdomen, black, 1.5);
  Body(c.p, Poly({body + QPointF(0, 24), body + QPointF(7, 36), body + QPointF(0, 48), body + QPointF(-7, 36)}),
       QColor(190, 30, 24), 1.0);
  Shadow(c.p, abdomen, 8, QColor(140, 130, 120, 140), rng, 2.5);
  Body(c.p, Oval(body + QPointF(0, -6), 19, 16), QColor(60, 48, 42), 1.5);
  // Four eyes 6 pixels apart, the outer two 2 pixels lower; each gets its glow before its eye.
  for (int i = 0; i < 4; ++i) {
    const QPointF e = body + QPointF(-9 + i * 6, -12 + (i == 0 || i == 3 ? 2 : 0));
    Glow(c.p, e, 6, QColor(255, 60, 30), 160);
    Body(c.p, Oval(e, 2.4, 2.4), QColor(230, 40, 30), 0.6);
  }
  for (int side : {-1, 1}) {
    QPainterPath fang;
    fang.moveTo(body + QPointF(side * 5, 6));
    fang.quadTo(body + QPointF(side * 9, 14), body + QPointF(side * 3, 18));
    Ink(c.p, fang, 3.2, Pal::Bone);
  }
  return c.Done(73);
}

QImage Sarcophagus() {
  Canvas c(kSceneWidth, kSceneHeight);
  // With a horizon of 100 the room's own torch hangs at y = 42, the height of the second torch
  // placed here at x = 286.
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 100, .torchX = 36, .wall = QColor(104, 98, 86)}, 81, 1.1);
  WallTorch(c.p, QPointF(286, 42), 2.0);
  Rng rng(82);
  const QColor stone(170, 160, 140);
  // The long stone coffin seen from its foot end, slightly from above.
  const QPainterPath front = Poly({{70, 120}, {250, 120}, {246, 182}, {74, 182}});
  const QPainterPath lid = Poly({{70, 120}, {250, 120}, {226, 70}, {94, 70}});
  const QPainterPath side = Poly({{250, 120}, {226, 70}, {230, 78}, {256, 128}});
  Body(c.p, front, stone.darker(112), 1.6);
  Body(c.p, side, stone.darker(130), 1.3);
  Body(c.p, lid, stone, 1.6);
  Shadow(c.p, front, 10, QColor(30, 20, 10, 140), rng);
  // A carved knight on the lid, hands folded over a sword.
  const QPainterPath figure =
      Smooth({{160, 76}, {182, 84}, {194, 100}, {190, 116}, {130, 116}, {126, 100}, {138, 84}}, true);
  Body(c.p, figure, stone.lighter(106), 1.2);
  Body(c.p, Oval(QPointF(160, 82), 9, 6), stone.lighter(110), 1.1);
  Line(c.p, QPointF(160, 90), QPointF(160, 116), 1.5);
  // The blade and the crossguard of the carved sword, as two ink lines.
  Line(c.p, QPointF(152, 96), QPointF(168, 96), 1.5);
  // Panels and a skull carved into the front.
  for (int i = 0; i < 3; ++i)
    Ink(c.p,
        Poly({QPointF(84 + i * 56, 130), QPointF(132 + i * 56, 130), QPointF(132 + i * 56, 172),
              QPointF(84 + i * 56, 172)}),
        1.0);
  SkullShape(c.p, QPointF(164, 146), 11, stone.lighter(108));
  // Cobwebs and dust.
  for (int i = 0; i < 5; ++i)
    Line(c.p, QPointF(70, 120), QPointF(70 + i * 6, 120 - (5 - i) * 5), 0.6, QColor(230, 225, 210, 160));
  // A flat hatched oval under the coffin sets it on the floor.
  Hatch(c.p, Oval(QPointF(160, 186), 120, 10), 0, 2.5, 0.7, QColor(20, 14, 8, 150), rng);
  return c.Done(83);
}

QImage Chest() {
  Canvas c(kSceneWidth, kSceneHeight);
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 96, .torchX = 274}, 91, 0.4);
  Rng rng(92);
  const QColor wood(140, 90, 46);
  const QColor iron(70, 66, 62);
  const QPainterPath box = Poly({{86, 112}, {234, 112}, {230, 178}, {90, 178}});
  QPainterPath lid;
  lid.moveTo(86, 112);
  // The lid is one cubic between the front corners, rising to y = 73 at its crown.
  lid.cubicTo(QPointF(90, 60), QPointF(230, 60), QPointF(234, 112));
  lid.closeSubpath();
  Body(c.p, box, wood, 1.6);
  Body(c.p, lid, wood.lighter(110), 1.6);
  // Plank lines every 16 pixels across the front.
  for (int i = 1; i < 4; ++i)
    Line(c.p, QPointF(90, 112 + i * 16), QPointF(230, 112 + i * 16), 0.8, QColor(60, 30, 10, 170));
  // Only the part of the box inside an oval centred on its lower-right corner is hatched, shading
  // that corner.
  Hatch(c.p, box.intersected(Oval(QPointF(236, 180), 70, 60)), 60, 2.6, 0.7, QColor(40, 20, 5, 160), rng);
  // Iron bands, studs and the lock.
  for (double x : {104.0, 208.0}) {
    Body(c.p, Poly({QPointF(x - 5, 178), QPointF(x + 5, 178), QPointF(x + 5, 112), QPointF(x - 5, 112)}), iron, 1.1);
    QPainterPath band;
    band.moveTo(x - 5, 112);
    // Each band bends over the lid and ends 8 pixels nearer the middle: the left one leans right,
    // the right one left.
    band.cubicTo(QPointF(x - 4, 84), QPointF(x + 4, 78), QPointF(x + 5 + (x < 160 ? 8 : -8), 74));
    // A 9-wide ink stroke under a 7-wide iron stroke leaves a 1-pixel ink edge on each side.
    Ink(c.p, band, 9, Pal::Ink);
    Ink(c.p, band, 7, iron);
    for (int k = 0; k < 3; ++k) Body(c.p, Oval(QPointF(x, 124 + k * 20), 1.8, 1.8), QColor(170, 170, 160), 0.6);
  }
  // Lock plate, keyhole and slot, then a gold glow over them.
  Body(c.p, Poly({{148, 104}, {172, 104}, {172, 132}, {148, 132}}), QColor(200, 160, 60), 1.3);
  Body(c.p, Oval(QPointF(160, 114), 3, 3), Pal::Ink, 0.6);
  Line(c.p, QPointF(160, 116), QPointF(160, 124), 2);
  Glow(c.p, QPointF(160, 112), 40, Pal::Gold, 90);
  Hatch(c.p, Oval(QPointF(160, 184), 90, 8), 0, 2.4, 0.7, QColor(20, 14, 8, 160), rng);
  return c.Done(93);
}

QImage Corpse() {
  Canvas c(kSceneWidth, kSceneHeight);
  DrawRoom(c.p, kSceneWidth, kSceneHeight, {.horizon = 80, .torchX = 280}, 101, 1.7);
  Rng rng(102);
  // A fallen adventurer, long dead, lying across the floor: a torn cloak, a
  // skull under a dented helm, a bony hand reaching for a broken sword.
  const QPainterPath cloak =
      Smooth({{70, 130}, {130, 112}, {200, 118}, {262, 130}, {276, 152}, {220, 168}, {140, 170}, {80, 158}}, true);
  Body(c.p, cloak, QColor(90, 60, 54), 1.5);
  Hatch(c.p, cloak, 75, 3, 0.7, QColor(30, 14, 10, 150), rng);
  Body(c.p, Limb(QPointF(200, 150), QPointF(290, 160), 8, 6), QColor(80, 70, 60), 1.2);  // legs in boots
  Body(c.p, Limb(QPointF(200, 140), QPointF(286, 142), 8, 6), QColor(70, 60, 50), 1.2);
  Body(c.p, Oval(QPointF(296, 160), 10, 6), QColor(60, 40, 24), 1.2);
  Body(c.p, Oval(QPointF(292, 142), 10, 6), QColor(60, 40, 24), 1.2);
  Body(c.p, Limb(QPointF(110, 150), QPointF(70, 176), 3, 2.5), Pal::Bone, 1.0);  // the arm
  // Four finger bones fanning out 3 pixels apart.
  for (int i = 0; i < 4; ++i) Line(c.p, QPointF(70, 176), QPointF(62 + i * 3, 184), 1.6, Pal::Bone);
  Sword(c.p, QPointF(40, 170), 100, 60, 6);
  Line(c.p, QPointF(6, 176), QPointF(18, 180), 1.5);  // the broken tip
  c.p.save();
  // The skull and helm are drawn about their own origin, then turned −70° about (80, 124) so they
  // lie on their side; the restore removes the turn before the purse.
  c.p.translate(80, 124);
  c.p.rotate(-70);
  SkullShape(c.p, QPointF(0, 0), 18, Pal::Bone);
  QPainterPath helm;
  helm.moveTo(-20, -2);
  helm.cubicTo(QPointF(-22, -30), QPointF(22, -30), QPointF(20, -2));
  helm.closeSubpath();
  Body(c.p, helm, QColor(140, 140, 136), 1.3);
  Line(c.p, QPointF(-6, -22), QPointF(2, -12), 1.5);  // the dent
  c.p.restore();
  // A spilt, empty purse.
  Body(c.p, Smooth({{150, 176}, {170, 170}, {180, 180}, {166, 188}, {148, 186}}, true), Pal::Leather, 1.2);
  return c.Done(103);
}

QImage Empty() {
  // This picture uses its own size, 384×232, not the scene constants.
  constexpr int kW = 384, kH = 232;
  Canvas c(kW, kH);
  DrawRoom(c.p, kW, kH, {.horizon = 150, .torchX = 70}, 111, 0.8);
  // The room's torch at x = 70 hangs at y = 63 (42% of the horizon at 150); this second torch
  // matches its height on the far side.
  WallTorch(c.p, QPointF(314, 63), 2.5);
  Rng rng(112);
  // A dark arched doorway leading on, and a little rubble.
  QPainterPath arch;
  arch.moveTo(160, 150);
  arch.lineTo(160, 80);
  arch.cubicTo(QPointF(160, 44), QPointF(224, 44), QPointF(224, 80));
  arch.lineTo(224, 150);
  arch.closeSubpath();
  // The doorway is filled near black; the frame, 6 pixels wider on each side and higher at the
  // top, is stroked wide in pale stone and then thinly in ink over it.
  Body(c.p, arch, QColor(26, 20, 16), 2);
  QPainterPath frame;
  frame.moveTo(154, 150);
  frame.lineTo(154, 80);
  frame.cubicTo(QPointF(154, 36), QPointF(230, 36), QPointF(230, 80));
  frame.lineTo(230, 150);
  Ink(c.p, frame, 4, QColor(150, 140, 120));
  Ink(c.p, frame, 1.2);
  for (int i = 0; i < 9; ++i) {
    // Nine stones at random places on the floor, each 3–7 pixels in half-width and flat on the
    // bottom.
    const QPointF r(rng.Range(30, 354), rng.Range(170, 222));
    const double s = rng.Range(3, 7);
    Body(c.p,
         Poly({r + QPointF(-s, 0), r + QPointF(-s * 0.4, -s * 0.8), r + QPointF(s * 0.7, -s * 0.5), r + QPointF(s, 0)}),
         QColor(130, 120, 104), 1.0);
  }
  return c.Done(113);
}

// Sketches don't use Canvas: they start on a lighter parchment that carries its own grain, and get
// no vignette.
QImage Sketch(int w, int h, std::uint32_t seed) {
  QImage paper = Parchment(w, h, seed, QColor(238, 222, 184));
  return paper;
}

void Scribble(QPainter& p, QRectF ground, Rng& rng) {
  // A few quick strokes for the ground line and grass.
  Line(p, QPointF(ground.left(), ground.top()), QPointF(ground.right(), ground.top() + 2), 1.2,
       QColor(60, 40, 20, 200));
  // Twenty-four grass blades at random x along the ground line, each leaning up to 3 pixels and
  // 3–7 pixels tall.
  for (int i = 0; i < 24; ++i) {
    const double x = rng.Range(ground.left(), ground.right());
    Line(p, QPointF(x, ground.top() + 1), QPointF(x + rng.Range(-3, 3), ground.top() - rng.Range(3, 7)), 0.8,
         QColor(60, 80, 30, 180));
  }
}

QImage DragonPipe() {
  constexpr int kW = 319, kH = 192;
  QImage image = Sketch(kW, kH, 121);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(122);
  Scribble(p, QRectF(20, 170, 280, 10), rng);
  // The Dragon lounging in an armchair with his pipe.
  QPainterPath chair;
  // The chair is painted before the dragon so he sits in front of it.
  chair.addRoundedRect(QRectF(150, 70, 120, 100), 14, 14);
  Body(p, chair, QColor(120, 150, 90), 1.4);
  Hatch(p, chair, 70, 4, 0.7, QColor(40, 60, 20, 120), rng);
  CartoonDragon(p, {.at = QPointF(200, 112), .scale = 1.0, .pipe = true}, 123);
  return image;
}

QImage DragonWalk() {
  constexpr int kW = 320, kH = 193;
  QImage image = Sketch(kW, kH, 131);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(132);
  Scribble(p, QRectF(14, 172, 292, 10), rng);
  // The two dragons step in opposite phases, 0.8 and −0.6, so their gaits differ.
  CartoonDragon(p, {.at = QPointF(118, 114), .scale = 0.95, .step = 0.8}, 133);
  CartoonDragon(p, {.at = QPointF(236, 116), .scale = 0.85, .lady = true, .step = -0.6}, 134);
  // A little heart above them.
  QPainterPath heart;
  // Two cubics from the dip at (170, 40) down to the point at (170, 56) and back up.
  heart.moveTo(170, 40);
  heart.cubicTo(QPointF(160, 28), QPointF(146, 40), QPointF(170, 56));
  heart.cubicTo(QPointF(194, 40), QPointF(180, 28), QPointF(170, 40));
  Body(p, heart, QColor(210, 70, 80), 1.2);
  return image;
}

}  // namespace

// Maps a catalogue name to its picture; the four body-part names are passed on to PortraitPicture,
// and any other name yields a null QImage.
QImage CataloguePicture(const QString& name) {
  if (name == "BATS") return Bats();
  if (name == "SNAKES") return Snakes();
  if (name == "CENTIPEDE") return Centipede();
  if (name == "SPIDER") return Spider();
  if (name == "SARCOPHAGE") return Sarcophagus();
  if (name == "CHEST") return Chest();
  if (name == "CORPS") return Corpse();
  if (name == "EMPTY") return Empty();
  if (name == "DRAGONPIPE") return DragonPipe();
  if (name == "DRAGONWALK") return DragonWalk();
  if (name == "GIRLBREASTS" || name == "MANARM" || name == "GIRLTHIGHS" || name == "MANCHEST")
    return PortraitPicture(name);
  return {};
}

}  // namespace artgen
