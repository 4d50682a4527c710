/*
 * Draws painted figures with a QPainter: skulls, a gold heap, candles, a detailed dragon, a
 * cartoon dragon, parts of people, and weapons. Each function builds QPainterPaths around a given
 * point and size, then passes them to shared helpers such as Body, Ink, Line and Shadow. Paths are
 * painted back to front, so later parts cover earlier ones. Functions given a seed build their own
 * Rng, while those given an Rng& draw from the caller's stream and advance it. Every change to the
 * painter's transform, pen, brush or clip sits inside a save/restore pair, so the painter is
 * handed back as it came.
 */
#include "Figures.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Turns degrees to radians and returns a point at distance r. With an untransformed painter, y
// grows downward, so positive angles turn clockwise on screen: Polar(10, 90) is about (0, 10),
// straight down.
QPointF Polar(double r, double degrees) {
  return QPointF(r * std::cos(degrees * std::numbers::pi / 180), r * std::sin(degrees * std::numbers::pi / 180));
}

}  // namespace

// Sizes scale with r, and jaw drops the mandible by jaw * r. The cranium is an oval united with a
// cheek trapezoid, so the two outline as one shape.
void SkullShape(QPainter& p, QPointF c, double r, const QColor& bone, double jaw) {
  QPainterPath cranium = Oval(c, r, r * 0.92);
  QPainterPath cheeks = Poly({c + QPointF(-r * 0.78, r * 0.2), c + QPointF(r * 0.78, r * 0.2),
                              c + QPointF(r * 0.55, r * 0.95), c + QPointF(-r * 0.55, r * 0.95)});
  QPainterPath head = cranium.united(cheeks);
  QPainterPath mandible;
  // With r = 20 and jaw = 0 the mandible spans c.y + 15 to c.y + 25. The cheeks reach c.y + 19, so
  // the head painted next hides the jaw's top edge.
  mandible.addRoundedRect(QRectF(c.x() - r * 0.5, c.y() + r * (0.75 + jaw), r, r * 0.5), r * 0.2, r * 0.2);
  // The mandible goes first, so the head covers it. The last argument is floored at 0.8, so tiny
  // skulls never get a near-zero value.
  Body(p, mandible, bone.darker(108), std::max(0.8, r * 0.07));
  Body(p, head, bone, std::max(0.8, r * 0.08));
  const QColor hole(40, 26, 18);
  // Eye sockets and the nose hole are filled without an outline. The state is restored before the
  // teeth are drawn.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(hole);
  p.drawEllipse(c + QPointF(-r * 0.38, r * 0.15), r * 0.25, r * 0.28);
  p.drawEllipse(c + QPointF(r * 0.38, r * 0.15), r * 0.25, r * 0.28);
  p.drawPath(Poly({c + QPointF(0, r * 0.45), c + QPointF(-r * 0.1, r * 0.65), c + QPointF(r * 0.1, r * 0.65)}));
  p.restore();
  // Five vertical teeth lines, 0.16r apart and centred on c, run from 0.8r to r below the centre.
  for (int i = -2; i <= 2; ++i) {
    Line(p, c + QPointF(i * r * 0.16, r * 0.8), c + QPointF(i * r * 0.16, r * 1.0), std::max(0.6, r * 0.05));
  }
}

void GoldHeap(QPainter& p, QRectF area, std::uint32_t seed) {
  Rng rng(seed);
  // The mound, then coins, cups and gems strewn over it from the back to the front.
  QPainterPath mound;
  // The curve runs from the bottom-left corner up toward the top edge and down to the bottom-right
  // corner. closeSubpath seals it along the bottom edge into a hill.
  mound.moveTo(area.bottomLeft());
  mound.cubicTo(QPointF(area.left() + area.width() * 0.2, area.top()),
                QPointF(area.right() - area.width() * 0.2, area.top()), area.bottomRight());
  mound.closeSubpath();
  Body(p, mound, QColor(196, 146, 44), 1.2);
  // Hatching is kept to the part of the mound inside an oval centred on the bottom-right corner,
  // so it covers only the right flank.
  Hatch(p, mound.intersected(Oval(area.bottomRight(), area.width() * 0.5, area.height() * 0.9)), 60, 3, 0.6,
        QColor(90, 50, 10, 140), rng);
  // The try count grows with the area: a 180 by 90 area gives 180 tries.
  const int coins = static_cast<int>(area.width() * area.height() / 90);
  for (int i = 0; i < coins; ++i) {
    const QPointF pt(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
    // Points outside the mound are dropped after both coordinates are drawn, so fewer coins appear
    // than tries. The draws per try stay the same either way.
    if (!mound.contains(pt)) continue;
    const double r = rng.Range(3, 5.5);
    Body(p, Oval(pt, r, r * 0.45), QColor(236, 196, 80).darker(rng.Int(95, 120)), 0.7);
    // Draws an Int in the range 0 to 3 and adds a short light stroke when it comes up 0, giving a
    // highlight on some coins.
    if (rng.Int(0, 3) == 0)
      Line(p, pt + QPointF(-r * 0.4, -0.5), pt + QPointF(r * 0.2, -0.5), 0.8, QColor(255, 248, 200));
  }
  // Gem positions keep 20 in from the sides and sit in the lower 60 percent of the area. They are
  // not checked against the mound.
  for (int i = 0; i < 4; ++i) {  // gems
    const QPointF pt(rng.Range(area.left() + 20, area.right() - 20),
                     rng.Range(area.top() + area.height() * 0.4, area.bottom() - 6));
    // Even i gives red and odd i gives blue, so the four gems alternate.
    const QColor gem = i % 2 ? QColor(40, 120, 200) : QColor(200, 30, 60);
    Body(p, Poly({pt + QPointF(0, -5), pt + QPointF(5, 0), pt + QPointF(0, 5), pt + QPointF(-5, 0)}), gem, 0.8);
  }
  // A goblet standing in the heap.
  const QPointF g(area.left() + area.width() * 0.7, area.top() + area.height() * 0.35);
  // The goblet has a fixed position at 70 percent across and 35 percent down. Its cup, stem and
  // foot are stacked downward from g.
  Body(p, Poly({g + QPointF(-9, -14), g + QPointF(9, -14), g + QPointF(5, 0), g + QPointF(-5, 0)}),
       QColor(226, 182, 70));
  Body(p, Poly({g + QPointF(-1.5, 0), g + QPointF(1.5, 0), g + QPointF(2, 8), g + QPointF(-2, 8)}),
       QColor(206, 160, 60));
  Body(p, Oval(g + QPointF(0, 9), 6, 2), QColor(206, 160, 60));
}

void Candle(QPainter& p, QPointF base, double w, double h, double phase) {
  // The wax rectangle rises from base by h and is centred on base.x.
  const QRectF wax(base.x() - w / 2, base.y() - h, w, h);
  QPainterPath c;
  c.addRoundedRect(wax, w * 0.2, w * 0.2);
  Body(p, c, QColor(176, 28, 24), 1.0);
  // Drips of wax down the side.
  Body(p, Limb(wax.topLeft() + QPointF(w * 0.2, 1), wax.topLeft() + QPointF(w * 0.2, h * 0.4), w * 0.13, w * 0.1),
       QColor(196, 40, 32), 0.7);
  // The wick runs 3 units above the wax top centre.
  Line(p, wax.topLeft() + QPointF(w / 2, 0), wax.topLeft() + QPointF(w / 2, -3), 1.0);
  // The glow is painted before the flame so the flame sits on top of it. The flame size is floored
  // at 8 so thin candles still show one.
  Glow(p, wax.topLeft() + QPointF(w / 2, -h * 0.25), h * 1.4, Pal::Torch, 150);
  Flame(p, wax.topLeft() + QPointF(w / 2, -1.5), std::max(8.0, w * 1.7), phase);
}

void Dragon(QPainter& p, const DragonPose& pose, std::uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.translate(pose.at);
  // x is negated when facingLeft is false. The figure is built facing left (head at negative x)
  // and mirrored to face right.
  p.scale(pose.facingLeft ? pose.scale : -pose.scale, pose.scale);
  const QColor red = Pal::DragonRed;
  const QColor dark(120, 24, 18);
  const QColor belly(232, 190, 116);
  const QColor membrane(150, 36, 28);
  // pose.wing becomes a lift angle in degrees: wing = 1 lifts every joint by up to 18 degrees.
  const double beat = pose.wing * 18;

  // Lift turns the elbow, wrist and fingers by half, 0.6 and 0.3 of its value. Spread scales every
  // bone length.
  auto wing = [&](double lift, const QColor& colour, double spread) {
    // Arm bones from the shoulder, fingers fanning out, the skin between them.
    const QPointF shoulder(8, -22);
    // The wings sweep up and back, away from the head.
    const QPointF elbow = shoulder + Polar(55 * spread, -105 + lift * 0.5);
    const QPointF wrist = elbow + Polar(50 * spread, -40 + lift * 0.6);
    std::vector<QPointF> tips;
    // Four finger tips fan from the wrist with lengths 95, 81, 67 and 53 times spread, at -75,
    // -45, -15 and 15 degrees plus lift * 0.3.
    for (int i = 0; i < 4; ++i) tips.push_back(wrist + Polar((95 - i * 14) * spread, -75 + i * 30 + lift * 0.3));
    QPainterPath skin;
    skin.moveTo(shoulder);
    skin.lineTo(elbow);
    skin.lineTo(wrist);
    skin.lineTo(tips[0]);
    QPointF last = tips[0];
    for (size_t i = 1; i < tips.size(); ++i) {
      // The control point sits midway between two tips, shifted by (-10, 12), so each edge between
      // fingers sags into a scallop.
      const QPointF mid = (last + tips[i]) / 2 + QPointF(-10, 12);
      skin.quadTo(mid, tips[i]);
      last = tips[i];
    }
    // The membrane's trailing edge ends at the fixed back point (56, -8). Closing the path runs it
    // back to the shoulder.
    skin.quadTo((last + QPointF(56, -8)) / 2 + QPointF(-12, 8), QPointF(56, -8));
    skin.closeSubpath();
    Body(p, skin, colour, 1.5);
    Hatch(p, skin.intersected(Oval(QPointF(40, -20), 70, 40)), 70, 3.2, 0.6, QColor(60, 10, 6, 120), rng);
    QPainterPath bones;
    bones.moveTo(shoulder);
    bones.lineTo(elbow);
    bones.lineTo(wrist);
    for (const QPointF& t : tips) {
      bones.moveTo(wrist);
      bones.lineTo(t);
    }
    // Inking twice, thick and dark then thin and pale, gives each bone a dark outline with a light
    // core.
    Ink(p, bones, 2.4, Pal::Ink);
    Ink(p, bones, 1.0, QColor(220, 120, 90));
    // A claw on the thumb.
    Body(p, Poly({wrist + QPointF(-3, 2), wrist + QPointF(-10, -8), wrist + QPointF(3, -2)}), Pal::Bone, 0.8);
  };

  // The far wing is painted first, raised 14 degrees more, darker, and at 92 percent size, so the
  // body hides its root.
  wing(beat + 14, membrane.darker(125), 0.92);  // the far wing

  // Tail, curling behind.
  const QPainterPath tail =
      Tube({QPointF(50, 8), QPointF(95, 30), QPointF(140, 24), QPointF(165, -4), QPointF(178, -22)}, 17, 3);
  Body(p, tail, red, 1.5);
  Body(p, Poly({QPointF(172, -18), QPointF(196, -34), QPointF(186, -8)}), dark, 1.2);
  Shadow(p, tail, 4, QColor(60, 10, 6, 140), rng);

  // Hind leg (far), body, belly, fore legs.
  Body(p, Limb(QPointF(55, 20), QPointF(66, 52), 12, 7), red.darker(120), 1.4);
  // The body oval is turned -8 degrees about its own centre.
  const QPainterPath body = Rotated(Oval(QPointF(25, 8), 52, 31), QPointF(25, 8), -8);
  Body(p, body, red, 1.6);
  // Intersecting with the body keeps the belly band inside the body outline.
  const QPainterPath bellyBand = body.intersected(Rotated(Oval(QPointF(18, 34), 50, 18), QPointF(18, 30), -8));
  Body(p, bellyBand, belly, 1.0);
  for (int i = 0; i < 7; ++i) {
    const double x = -16 + i * 11;
    p.save();
    // The clip is set and dropped for each stripe, so stripe ends never pass the belly edge.
    p.setClipPath(bellyBand);
    Line(p, QPointF(x, 10), QPointF(x + 4, 44), 0.8, QColor(120, 70, 20, 160));
    p.restore();
  }
  Shadow(p, body, 6, QColor(60, 10, 6, 150), rng);
  // Scales: little arcs over the back.
  for (int i = 0; i < 22; ++i) {
    const QPointF c(rng.Range(-10, 65), rng.Range(-18, 12));
    // Of the 22 random points, only those on the body and off the belly get a scale. The draws are
    // still spent on rejected points.
    if (!body.contains(c) || bellyBand.contains(c)) continue;
    QPainterPath arc;
    // Qt arc angles are in degrees, counter-clockwise. The arc starts at 200 and sweeps 140, which
    // makes a short curve on the ellipse's lower side.
    arc.arcMoveTo(QRectF(c.x() - 4, c.y() - 3, 8, 6), 200);
    arc.arcTo(QRectF(c.x() - 4, c.y() - 3, 8, 6), 200, 140);
    Ink(p, arc, 0.7, QColor(60, 10, 6, 200));
  }
  auto leg = [&](QPointF hip, QPointF knee, QPointF foot, const QColor& colour) {
    // Thigh and shin are united, so the leg gets one outline with no seam at the knee. Three claws
    // are then placed 5 apart at the foot.
    QPainterPath l = Limb(hip, knee, 13, 8).united(Limb(knee, foot, 8, 6));
    Body(p, l, colour, 1.4);
    for (int i = -1; i <= 1; ++i)
      Body(p, Poly({foot + QPointF(i * 5 - 2, 2), foot + QPointF(i * 5 - 8, 8), foot + QPointF(i * 5 + 2, 5)}),
           Pal::Bone, 0.7);
  };
  // Near hind leg and fore leg. The far hind leg was drawn before the body.
  leg(QPointF(48, 18), QPointF(40, 40), QPointF(52, 58), red);
  leg(QPointF(-8, 22), QPointF(-20, 42), QPointF(-12, 58), red);

  // Neck and head, rearing up and forward.
  const QPainterPath neck = Tube({QPointF(-10, -4), QPointF(-34, -30), QPointF(-44, -64), QPointF(-60, -84)}, 17, 10);
  Body(p, neck, red, 1.5);
  Shadow(p, neck, 4, QColor(60, 10, 6, 140), rng);
  for (int i = 0; i < 6; ++i) {
    // The neck's centre line is rebuilt and sampled at 0 to 5/6, so the head end gets no spine.
    // The (10, -4) offset moves each spine onto the back edge.
    const QPointF b = Smooth({QPointF(-10, -4), QPointF(-34, -30), QPointF(-44, -64), QPointF(-60, -84)}, false)
                          .pointAtPercent(i / 6.0) +
                      QPointF(10, -4);
    Body(p, Poly({b + QPointF(-5, 2), b + QPointF(6, -10), b + QPointF(4, 4)}), dark, 0.9);
  }
  const QPointF h(-70, -92);
  QPainterPath head = Smooth({h + QPointF(14, -10), h + QPointF(2, -16), h + QPointF(-18, -12), h + QPointF(-44, -4),
                              h + QPointF(-48, 4), h + QPointF(-30, 10), h + QPointF(-4, 12), h + QPointF(16, 8)},
                             true);
  // The far horn goes in before the head so the head covers its base. The near horn follows the
  // head.
  Body(p, Poly({h + QPointF(6, -12), h + QPointF(34, -34), h + QPointF(14, -6)}), Pal::Bone, 1.1);  // horn
  Body(p, head, red, 1.5);
  Body(p, Poly({h + QPointF(-2, -13), h + QPointF(24, -30), h + QPointF(10, -8)}), Pal::Bone, 1.1);  // near horn
  Line(p, h + QPointF(-44, 3), h + QPointF(-6, 6), 1.1);  // the mouth
  for (int i = 0; i < 4; ++i)
    Body(p, Poly({h + QPointF(-38 + i * 8, 3), h + QPointF(-35 + i * 8, 8), h + QPointF(-32 + i * 8, 3)}), Pal::Bone,
         0.6);
  // A yellow eye with a vertical stroke across it for the pupil.
  Body(p, Oval(h + QPointF(-8, -5), 4.5, 3), QColor(255, 214, 60), 1.0);
  Line(p, h + QPointF(-8, -7.5), h + QPointF(-8, -2.5), 1.4);
  Line(p, h + QPointF(-16, -11), h + QPointF(-1, -9), 1.6);  // the brow
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Pal::Ink);
  // The nostril is filled without an outline, near the snout tip.
  p.drawEllipse(h + QPointF(-40, -5), 1.8, 1.3);
  p.restore();

  // The near wing is painted last among the body parts and overlaps the body and neck.
  wing(beat, membrane, 1.0);  // the near wing

  if (pose.fire) {
    QPainterPath fire;
    // Fire starts at the mouth corner. The two cubics go out to (-110, 30) and come back, closing
    // a tongue of flame.
    const QPointF m = h + QPointF(-46, 4);
    fire.moveTo(m);
    fire.cubicTo(m + QPointF(-30, -12), m + QPointF(-70, 0), m + QPointF(-110, 30));
    fire.cubicTo(m + QPointF(-80, 34), m + QPointF(-40, 22), m);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 130, 30, 220));
    p.drawPath(fire);
    p.setBrush(QColor(255, 230, 130, 230));
    // The inner core is the same path scaled by 0.7 by 0.6 about m, through translate, scale,
    // translate back. It therefore keeps the mouth point and sits inside the outer flame.
    p.drawPath(QTransform().translate(m.x(), m.y()).scale(0.7, 0.6).translate(-m.x(), -m.y()).map(fire));
    p.restore();
    Glow(p, m + QPointF(-60, 14), 70, Pal::Torch, 160);
  }
  // Undoes the translate and mirrored scale from the start.
  p.restore();
}

void CartoonDragon(QPainter& p, const CartoonPose& pose, std::uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.translate(pose.at);
  // The scale is uniform and never mirrored, so this figure always faces left (snout at negative
  // x).
  p.scale(pose.scale, pose.scale);
  const QColor red = pose.lady ? QColor(206, 70, 70) : QColor(190, 48, 36);
  // A sketch: the wash is laid a little beside the ink, as a quick hand does.
  auto sketch = [&](const QPainterPath& path, const QColor& colour, double width = 1.6) {
    Wash(p, path.translated(rng.Range(-2, 2), rng.Range(-1.5, 1.5)), colour);
    Ink(p, path, width);
  };
  // The feet move in opposite directions by st: step = 1 moves one foot +8 and the other -8.
  const double st = pose.step * 8;
  // Tail with its spade.
  const QPainterPath tail = Tube({QPointF(26, 20), QPointF(52, 30), QPointF(70, 18), QPointF(78, 2)}, 8, 2);
  sketch(tail, red);
  sketch(Poly({QPointF(74, 4), QPointF(90, -6), QPointF(84, 10)}), red);
  // Little wings on the back.
  sketch(Smooth({QPointF(6, -30), QPointF(26, -56), QPointF(46, -52), QPointF(38, -40), QPointF(46, -30),
                 QPointF(22, -20)},
                true),
         QColor(230, 140, 110));
  // Legs, stepping.
  sketch(Limb(QPointF(-10, 30), QPointF(-14 + st, 50), 7, 6), red);
  sketch(Limb(QPointF(14, 30), QPointF(18 - st, 50), 7, 6), red);
  sketch(Oval(QPointF(-18 + st, 53), 10, 5), red);
  sketch(Oval(QPointF(14 - st, 53), 10, 5), red);
  // The round body and its pale belly.
  const QPainterPath body = Oval(QPointF(0, 6), 32, 38);
  sketch(body, red);
  sketch(Oval(QPointF(-8, 12), 20, 28), QColor(244, 210, 150), 1.2);
  // Four belly stripes, 10 units apart, drawn as plain lines over the belly wash.
  for (int i = 0; i < 4; ++i)
    Line(p, QPointF(-24, -4 + i * 10), QPointF(8, -4 + i * 10), 0.8, QColor(120, 70, 20, 150));
  // The little arms.
  sketch(Limb(QPointF(-22, -6), QPointF(-36, 8), 5, 4), red);
  // The big head with its long snout.
  const QPainterPath head = Smooth({QPointF(-4, -44), QPointF(-16, -62), QPointF(-40, -64), QPointF(-66, -54),
                                    QPointF(-70, -40), QPointF(-54, -32), QPointF(-22, -30)},
                                   true);
  // The far horn goes before the head and the near horn after it, as with the detailed dragon.
  sketch(Poly({QPointF(-10, -56), QPointF(2, -74), QPointF(-2, -52)}), Pal::Bone, 1.2);
  sketch(head, red);
  sketch(Poly({QPointF(-20, -60), QPointF(-14, -80), QPointF(-28, -62)}), Pal::Bone, 1.2);
  Body(p, Oval(QPointF(-34, -52), 7, 8), QColor(255, 255, 240), 1.2);  // a big round eye
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Pal::Ink);
  // The pupil sits left of the eye's centre, toward the snout. The second ellipse is the nostril.
  p.drawEllipse(QPointF(-37, -51), 3, 3.5);
  p.drawEllipse(QPointF(-62, -47), 1.6, 1.2);
  p.restore();
  if (pose.lady) {
    for (int i = 0; i < 3; ++i) Line(p, QPointF(-38 + i * 4, -60), QPointF(-42 + i * 5, -66), 1.1);  // eyelashes
    // A hat with a flower, and a handbag on the arm.
    QPainterPath hat = Oval(QPointF(-24, -66), 20, 4);
    // The crown is added as a second subpath over the brim. simplified() merges the overlapping
    // parts so the ink draws one outline.
    hat.addPath(Smooth({QPointF(-34, -66), QPointF(-30, -80), QPointF(-16, -80), QPointF(-14, -66)}, true));
    sketch(hat.simplified(), QColor(110, 90, 170));
    sketch(Oval(QPointF(-14, -74), 4, 4), QColor(250, 200, 70), 1.0);
    // Five petals sit 72 degrees apart on a radius of 5 around the flower's centre.
    for (int i = 0; i < 5; ++i) sketch(Oval(QPointF(-14, -74) + Polar(5, i * 72), 3, 3), QColor(240, 120, 160), 0.8);
    QPainterPath strap;
    strap.moveTo(QPointF(-36, 6));
    strap.quadTo(QPointF(-40, 20), QPointF(-34, 26));
    Ink(p, strap, 1.2);
    QPainterPath bag;
    bag.addRoundedRect(QRectF(-46, 22, 22, 16), 4, 4);
    sketch(bag, QColor(80, 150, 110));
    // A smile.
    QPainterPath smile;
    smile.moveTo(QPointF(-62, -38));
    smile.quadTo(QPointF(-48, -32), QPointF(-34, -38));
    Ink(p, smile, 1.3);
  } else {
    QPainterPath grin;
    grin.moveTo(QPointF(-66, -42));
    grin.quadTo(QPointF(-46, -34), QPointF(-26, -40));
    Ink(p, grin, 1.3);
    Line(p, QPointF(-44, -62), QPointF(-28, -60), 1.6);  // a bushy brow
  }
  if (pose.pipe) {
    // A pipe in the corner of the mouth, and rings of smoke.
    QPainterPath stem;
    stem.moveTo(QPointF(-60, -40));
    stem.quadTo(QPointF(-74, -32), QPointF(-84, -34));
    // The stem is inked twice, dark and wide then brown and narrow, for an outlined look.
    Ink(p, stem, 3.2);
    Ink(p, stem, 1.6, QColor(110, 70, 40));
    QPainterPath bowl;
    bowl.addRoundedRect(QRectF(-94, -46, 12, 16), 3, 3);
    sketch(bowl, QColor(110, 70, 40));
    // The three smoke rings step up and to the right from above the bowl, each larger than the
    // last.
    for (int i = 0; i < 3; ++i) {
      const QPointF c(-92 + i * 6, -58 - i * 14);
      p.save();
      p.setPen(QPen(QColor(90, 80, 70, 200), 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 5 + i * 2.5, 3.5 + i * 1.6);
      p.restore();
    }
  }
  p.restore();
}

void Torso(QPainter& p, const Person& who, double width, Rng& rng, bool armour, const QColor& armourColour) {
  const double s = who.s;
  const QPointF n = who.neck;
  // Breath lifts the shoulder points: breath = 1 at s = 1 raises them by 1.5.
  const double b = who.breath * 1.5 * s;
  // Seven points make a closed smooth outline. It narrows from width * 0.5 at the shoulders to
  // 0.36 at the waist, 140 * s below the neck. The last point is the neckline.
  QPainterPath torso = Smooth(
      {n + QPointF(-width * 0.5 * s, 14 * s - b), n + QPointF(-width * 0.42 * s, 70 * s),
       n + QPointF(-width * 0.36 * s, 140 * s), n + QPointF(width * 0.36 * s, 140 * s),
       n + QPointF(width * 0.42 * s, 70 * s), n + QPointF(width * 0.5 * s, 14 * s - b), n + QPointF(0, 4 * s - b)},
      true);
  Body(p, torso, armour ? armourColour : who.cloth, 1.6);
  Shadow(p, torso, 8 * s, QColor(30, 20, 10, 130), rng);
  if (armour) {
    // Four bands at 38, 62, 86 and 110 times s below the neck sag 8 * s in the middle. Clipping to
    // the torso trims their ends to the outline.
    for (int i = 1; i < 5; ++i) {
      QPainterPath band;
      band.moveTo(n + QPointF(-width * 0.42 * s, (14 + i * 24) * s));
      band.quadTo(n + QPointF(0, (22 + i * 24) * s), n + QPointF(width * 0.42 * s, (14 + i * 24) * s));
      p.save();
      p.setClipPath(torso);
      Ink(p, band, 1.1);
      p.restore();
    }
  }
}

void Hand(QPainter& p, QPointF at, double r, const QColor& skin) {
  Body(p, Oval(at, r, r * 0.9), skin, 1.2);
  // Three finger lines, 0.4r apart, cross the palm oval.
  for (int i = -1; i <= 1; ++i) Line(p, at + QPointF(i * r * 0.4, -r * 0.2), at + QPointF(i * r * 0.4, r * 0.5), 0.8);
}

void Arm(QPainter& p, const Person& who, QPointF shoulder, QPointF hand, const QColor& sleeve, double thickness,
         Rng& rng) {
  const QPointF mid = (shoulder + hand) / 2;
  const QPointF d = hand - shoulder;
  // The elbow moves off the shoulder-to-hand midpoint at right angles, by 12 percent of the arm's
  // length. The side it moves to flips with the side of the neck. Example: shoulder (0, 0), hand
  // (0, 100), neck.x 10 gives d = (0, 100) and elbow (12, 50).
  const QPointF elbow = mid + QPointF(d.y(), -d.x()) * (shoulder.x() < who.neck.x() ? 0.12 : -0.12);
  QPainterPath upper = Limb(shoulder, elbow, thickness * who.s, thickness * 0.85 * who.s);
  QPainterPath lower = Limb(elbow, hand, thickness * 0.85 * who.s, thickness * 0.65 * who.s);
  // The upper part takes the sleeve colour and the forearm the skin colour. The forearm is shaded
  // afterward.
  Body(p, upper, sleeve, 1.4);
  Body(p, lower, who.skin, 1.4);
  Shadow(p, lower, 3 * who.s, QColor(30, 20, 10, 110), rng);
}

void Eyes(QPainter& p, QPointF c, double spread, double r, const QColor& iris, bool angry) {
  for (int side : {-1, 1}) {
    // Eyes sit at ±spread from c. Each has a white oval 1.3r wide, an iris of 0.65r and a pupil of
    // 0.3r.
    const QPointF e = c + QPointF(side * spread, 0);
    Body(p, Oval(e, r * 1.3, r), QColor(244, 236, 210), 0.9);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(e, r * 0.65, r * 0.65);
    p.setBrush(Pal::Ink);
    p.drawEllipse(e, r * 0.3, r * 0.3);
    p.restore();
    // The angry brow is a slanted stroke mirrored by side, with width r * 0.6.
    if (angry) Line(p, e + QPointF(-side * r * 1.6, -r * 1.6), e + QPointF(side * r * 1.4, -r * 0.7), r * 0.6);
  }
}

void Sword(QPainter& p, QPointF hilt, double degrees, double length, double width) {
  p.save();
  p.translate(hilt);
  // The painter is moved to the hilt and turned, so all the following coordinates are local to the
  // sword.
  p.rotate(degrees);
  // Drawn pointing up (negative y) before the turn.
  const QPainterPath blade = Poly({QPointF(-width / 2, -6), QPointF(width / 2, -6), QPointF(width / 2, -length + width),
                                   QPointF(0, -length), QPointF(-width / 2, -length + width)});
  Body(p, blade, QColor(206, 208, 210), 1.2);
  Line(p, QPointF(0, -8), QPointF(0, -length + width + 2), 0.7, QColor(120, 120, 130));
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-width * 2.2, -8, width * 4.4, 4), 1.5, 1.5);
  // The guard is painted after the blade and covers its base at -8 to -4. The grip reaches down to
  // 10, and the pommel sits at 12.
  Body(p, guard, QColor(150, 120, 60), 1.1);
  QPainterPath grip;
  grip.addRect(QRectF(-2, -4, 4, 14));
  Body(p, grip, Pal::Leather, 1.0);
  Body(p, Oval(QPointF(0, 12), 3.2, 3.2), QColor(170, 140, 70), 1.0);
  p.restore();
}

void Axe(QPainter& p, QPointF grip, double degrees, double length) {
  p.save();
  p.translate(grip);
  p.rotate(degrees);
  QPainterPath haft;
  // The haft runs from -length down to 14 below the grip point.
  haft.addRoundedRect(QRectF(-3, -length, 6, length + 14), 3, 3);
  Body(p, haft, Pal::Wood, 1.2);
  // The head sits on the +x side at the top of the haft. The edge highlight follows its outer
  // curve, and a spike points to -x.
  const QPainterPath head = Smooth({QPointF(2, -length + 4), QPointF(22, -length - 6), QPointF(34, -length + 14),
                                    QPointF(24, -length + 34), QPointF(2, -length + 22)},
                                   true);
  Body(p, head, QColor(150, 150, 146), 1.4);
  QPainterPath edge;
  edge.moveTo(QPointF(24, -length - 2));
  edge.quadTo(QPointF(34, -length + 14), QPointF(22, -length + 30));
  Ink(p, edge, 1.4, QColor(235, 235, 230));
  Body(p, Poly({QPointF(-2, -length + 6), QPointF(-14, -length + 12), QPointF(-2, -length + 18)}),
       QColor(130, 130, 126), 1.0);
  p.restore();
}

void Shield(QPainter& p, QPointF c, double r, const QColor& colour, Rng& rng) {
  const QPainterPath shield = Oval(c, r, r);
  Body(p, shield, colour, 1.6);
  Shadow(p, shield, r * 0.25, QColor(30, 20, 10, 120), rng);
  p.save();
  // The ring at 0.86r is clipped to the shield, so its stroke never passes the shield's edge.
  p.setClipPath(shield);
  Ink(p, Oval(c, r * 0.86, r * 0.86), 1.8, QColor(70, 60, 50));
  p.restore();
  Body(p, Oval(c, r * 0.24, r * 0.24), QColor(170, 170, 160), 1.2);
  // Eight rivets sit 45 degrees apart at 0.72r from the centre.
  for (int i = 0; i < 8; ++i) Body(p, Oval(c + Polar(r * 0.72, i * 45), 1.6, 1.6), QColor(190, 190, 180), 0.6);
}

}  // namespace artgen
