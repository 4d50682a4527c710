// The encounter clips: the monsters and the other adventurers, each one second
// long and looping. Every movement is a whole number of sine waves over the
// second, so the last frame leads smoothly back into the first.

#include "Figures.h"
#include "Subjects.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Works on the finished QImage, so each scene calls it after p.end(). The seed is fixed per scene
// and does not change from frame to frame.
void Finish(QImage& image, std::uint32_t seed) {
  Grain(image, seed, 0.07);
  Vignette(image, 0.75);
}

// A head of the monsters' kind: jaw, ears, brow, nose, tusks.
struct HeadLook {
  QColor skin;
  // Head radius in pixels. Every other offset in MonsterHead is a multiple of it.
  double r = 24;
  // Tip of the ear at x = r*(0.9+0.9*ears) and y = -r*(0.55+0.3*ears). With r 25 and ears 1 that
  // is (45, -21.25) from the centre; with ears 0.5 it is (33.75, -17.5).
  double ears = 1;  // how far the pointed ears stick out
  double tusks = 1;  // tusk length
  // Scales only the x of the lower four outline points. For example, r 25 and jaw 1.3 put the
  // widest point at 25*0.95*1.3 ≈ 30.9.
  double jaw = 1.1;  // jaw width against the skull
  double nose = 1;
  QColor eyes = QColor(200, 40, 20);
};

// Draws back to front: ears, head, its shading, brow, eyes, nose, mouth and tusks. Each later
// shape covers the earlier ones. The rng is passed only to Shadow.
void MonsterHead(QPainter& p, QPointF c, const HeadLook& look, Rng& rng) {
  const double r = look.r;
  // Ears first, behind the head.
  for (int side : {-1, 1}) {
    const QPainterPath ear = Poly({c + QPointF(side * r * 0.8, -r * 0.25),
                                   c + QPointF(side * r * (0.9 + 0.9 * look.ears), -r * (0.55 + 0.3 * look.ears)),
                                   c + QPointF(side * r * 0.85, r * 0.25)});
    Body(p, ear, look.skin.darker(110), 1.3);
  }
  // Eight points in a closed smooth outline, from the crown round the right side to the chin and
  // back. The top two side points are not scaled by jaw, so a large jaw widens only the lower
  // face.
  const QPainterPath head = Smooth(
      {c + QPointF(0, -r * 1.05), c + QPointF(r * 0.8, -r * 0.75), c + QPointF(r * 0.95 * look.jaw, r * 0.35),
       c + QPointF(r * 0.7 * look.jaw, r * 0.95), c + QPointF(0, r * 1.12), c + QPointF(-r * 0.7 * look.jaw, r * 0.95),
       c + QPointF(-r * 0.95 * look.jaw, r * 0.35), c + QPointF(-r * 0.8, -r * 0.75)},
      true);
  Body(p, head, look.skin, 1.6);
  // Comes after Body so that the shading lies over the filled skin.
  Shadow(p, head, r * 0.3, QColor(20, 30, 10, 140), rng);
  // A heavy brow over small angry eyes.
  QPainterPath brow;
  brow.moveTo(c + QPointF(-r * 0.7, -r * 0.3));
  brow.quadTo(c + QPointF(0, -r * 0.05), c + QPointF(r * 0.7, -r * 0.3));
  Ink(p, brow, r * 0.12);
  for (int side : {-1, 1}) {
    const QPointF e = c + QPointF(side * r * 0.36, -r * 0.08);
    Body(p, Oval(e, r * 0.15, r * 0.1), QColor(250, 220, 120), 0.9);
    // save/restore keep the pen-less brush from leaking into the Body calls that follow.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(look.eyes);
    p.drawEllipse(e, r * 0.08, r * 0.08);
    p.restore();
  }
  // A flat, wide nose.
  const QPainterPath nose =
      Smooth({c + QPointF(-r * 0.22 * look.nose, r * 0.32), c + QPointF(0, r * (0.0 - 0.1 * look.nose)),
              c + QPointF(r * 0.22 * look.nose, r * 0.32), c + QPointF(0, r * 0.4)},
             true);
  Body(p, nose, look.skin.darker(112), 1.1);
  // The mouth, with tusks rising from the lower jaw.
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-r * 0.5, r * 0.62));
  mouth.quadTo(c + QPointF(0, r * 0.5), c + QPointF(r * 0.5, r * 0.62));
  Ink(p, mouth, 1.6);
  for (int side : {-1, 1}) {
    // Each tusk rises 0.3*tusks*r from the lower lip and leans outward by side*0.04r. For example,
    // r 25 and tusks 1.1 give a tusk 8.25 px tall.
    const QPointF t = c + QPointF(side * r * 0.36, r * 0.66);
    Body(p,
         Poly({t + QPointF(-r * 0.08, 0), t + QPointF(side * r * 0.04, -r * 0.3 * look.tusks),
               t + QPointF(r * 0.08, 0)}),
         Pal::Bone, 1.0);
  }
}

// Seven teeth for i = -3 to 3, spaced 9s apart, hanging at y = (20 - 1.5|i|)s. The middle tooth
// sits lowest at 20s and the end teeth at 15.5s, so together they form a curve. Each tooth is a
// downward triangle 4s wide and 9s long.
void Necklace(QPainter& p, QPointF neck, double s) {
  for (int i = -3; i <= 3; ++i) {
    const QPointF b = neck + QPointF(i * 9 * s, (14 + 6 - std::abs(i) * 1.5) * s);
    Body(p, Poly({b + QPointF(-2 * s, 0), b + QPointF(0, 9 * s), b + QPointF(2 * s, 0)}), Pal::Bone, 0.8);
  }
}

// The phase is used only through sin(phase) and sin(phase+1), so a phase running over one period
// of 2π gives a loop. The right arm and fist are drawn after the axe so that they cover its haft.
QImage Orc(double phase) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The room gets its own seed and the same phase, so its animation loops with the figure's.
  DrawRoom(p, kSceneWidth, kSceneHeight, {.horizon = 128, .torchX = 270}, 11, phase);
  Rng rng(101);
  Person orc{.neck = QPointF(150, 92 + std::sin(phase) * 1.5),
             .s = 1.0,
             .skin = Pal::OrcGreen,
             .cloth = Pal::Leather,
             .hair = QColor(30, 24, 20),
             .breath = std::sin(phase)};
  Torso(p, orc, 118, rng);
  // Leather straps across the chest and a belt of studs.
  Body(p, Limb(orc.neck + QPointF(-46, 18), orc.neck + QPointF(40, 96), 5, 5), QColor(80, 50, 30), 1.1);
  for (int i = 0; i < 5; ++i) Body(p, Oval(orc.neck + QPointF(-36 + i * 19, 30 + i * 15), 2.2, 2.2), Pal::Steel, 0.7);
  Necklace(p, orc.neck, 1);
  // The left arm hangs with a clenched fist; the right swings the axe.
  Arm(p, orc, orc.neck + QPointF(52, 18), orc.neck + QPointF(66, 92), QColor(90, 60, 36), 12, rng);
  Hand(p, orc.neck + QPointF(66, 96), 10, orc.skin);
  // The grip bobs 10 px and the axe's angle swings by 14 either side of -24, both in step with the
  // body's breathing.
  const QPointF grip = orc.neck + QPointF(-76, -6 + 10 * std::sin(phase));
  Axe(p, grip + QPointF(0, 4), -24 + 14 * std::sin(phase), 76);
  Arm(p, orc, orc.neck + QPointF(-52, 18), grip, QColor(90, 60, 36), 12, rng);
  Hand(p, grip, 10, orc.skin);
  // The head and a black topknot.
  const QPointF head = orc.neck + QPointF(0, -26);
  // The topknot's tip moves with sin(phase+1), a radian behind the body's bob, so it trails the
  // movement.
  Body(p, Limb(head + QPointF(0, -24), head + QPointF(6 + 3 * std::sin(phase + 1), -44), 6, 3), orc.hair, 1.2);
  MonsterHead(p, head, {.skin = Pal::OrcGreen, .r = 25, .ears = 1, .tusks = 1.1, .jaw = 1.15, .nose = 1.1}, rng);
  p.end();
  Finish(image, 5);
  return image;
}

// The whole figure sways 3 px sideways rather than bobbing. The back hair is drawn before Torso so
// that it lies behind the body; the braids come after the mantle so that they hang over it.
QImage SheOrc(double phase) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight, {.horizon = 126, .torchX = 46}, 12, phase);
  Rng rng(102);
  const QColor skin(118, 140, 74);
  const double sway = std::sin(phase) * 3;
  Person orc{.neck = QPointF(166 + sway, 94),
             .s = 0.95,
             .skin = skin,
             .cloth = QColor(110, 86, 60),
             .hair = QColor(24, 20, 18),
             .breath = std::sin(phase)};
  const QPointF head = orc.neck + QPointF(0, -25);
  // Long black hair behind, in two braids.
  Body(p,
       Smooth({head + QPointF(-24, -18), head + QPointF(0, -30), head + QPointF(24, -18), head + QPointF(32, 30),
               head + QPointF(-32, 30)},
              true),
       orc.hair, 1.2);
  Torso(p, orc, 96, rng);
  // A fur mantle on the shoulders.
  const QPainterPath fur = Smooth({orc.neck + QPointF(-50, 10), orc.neck + QPointF(0, 2), orc.neck + QPointF(50, 10),
                                   orc.neck + QPointF(40, 30), orc.neck + QPointF(0, 34), orc.neck + QPointF(-40, 30)},
                                  true);
  Body(p, fur, QColor(150, 128, 100), 1.3);
  // Hatch is drawn inside the mantle's outline in a darker, half-transparent brown to suggest fur.
  Hatch(p, fur, 80, 2.2, 0.7, QColor(60, 40, 20, 150), rng);
  Necklace(p, orc.neck + QPointF(0, 18), 0.9);
  for (int side : {-1, 1}) {
    const QPainterPath braid =
        Tube({head + QPointF(side * 22, 6), head + QPointF(side * 28, 40), head + QPointF(side * 24, 74)}, 5, 3);
    Body(p, braid, orc.hair, 1.1);
    // side*45 mirrors the hatching angle, so the two braids slant opposite ways.
    Hatch(p, braid, side * 45, 3, 0.8, QColor(120, 110, 100, 160), rng);
  }
  // A spear held upright in the right hand, the left on the hip.
  const QPointF hand = orc.neck + QPointF(62, 50 + 4 * std::sin(phase));
  QPainterPath shaft;
  shaft.addRoundedRect(QRectF(hand.x() - 3, hand.y() - 150, 6, 200), 3, 3);
  Body(p, shaft, Pal::Wood, 1.2);
  Body(p,
       Poly({QPointF(hand.x(), hand.y() - 176), QPointF(hand.x() + 8, hand.y() - 148),
             QPointF(hand.x() - 8, hand.y() - 148)}),
       QColor(190, 190, 186), 1.2);
  // Drawn after the spear so that the arm and hand cover the shaft.
  Arm(p, orc, orc.neck + QPointF(46, 16), hand, skin, 10, rng);
  Hand(p, hand, 9, skin);
  Arm(p, orc, orc.neck + QPointF(-46, 16), orc.neck + QPointF(-50, 92), skin, 10, rng);
  MonsterHead(p, head,
              {.skin = skin, .r = 22, .ears = 0.9, .tusks = 0.6, .jaw = 0.9, .nose = 0.8, .eyes = QColor(220, 120, 20)},
              rng);
  // Earrings and a band across the brow.
  for (int side : {-1, 1}) Ink(p, Oval(head + QPointF(side * 24, 6), 3, 4), 1.4, QColor(200, 160, 60));
  QPainterPath band;
  band.moveTo(head + QPointF(-20, -14));
  band.quadTo(head + QPointF(0, -20), head + QPointF(20, -14));
  Ink(p, band, 3.5, QColor(150, 40, 30));
  p.end();
  Finish(image, 6);
  return image;
}

// Built without Person or Torso: rags, a dark chest cavity, a spine and ribs stand in for the
// body. The neck bobs 2 px.
QImage Undead(double phase) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight,
           {.horizon = 124, .torchX = 272, .wall = QColor(104, 100, 88), .floor = QColor(84, 80, 70)}, 13, phase);
  Rng rng(103);
  const QPointF neck(160, 92 + 2 * std::sin(phase));
  const QColor bone = Pal::Bone;
  // Tattered rags over a ribcage.
  const QPainterPath rags = Smooth({neck + QPointF(-50, 12), neck + QPointF(0, 4), neck + QPointF(50, 12),
                                    neck + QPointF(44, 70), neck + QPointF(30, 110), neck + QPointF(10, 90),
                                    neck + QPointF(-10, 112), neck + QPointF(-30, 92), neck + QPointF(-46, 70)},
                                   true);
  Body(p, rags, QColor(70, 62, 56), 1.4);
  Hatch(p, rags, 70, 3, 0.7, QColor(20, 16, 12, 150), rng);
  QPainterPath chest = Oval(neck + QPointF(0, 40), 30, 34);
  Body(p, chest, QColor(36, 28, 24), 1.2);
  Body(p, Limb(neck + QPointF(0, 8), neck + QPointF(0, 78), 3.5, 3), bone, 1.0);  // the spine
  // Five pairs of ribs at y = 18, 29, 40, 51 and 62 below the neck. Each rib is a 5.2 px ink
  // stroke with a 3.2 px bone stroke on top, which leaves a 1 px outline on each side.
  for (int i = 0; i < 5; ++i) {
    const double y = 18 + i * 11;
    for (int side : {-1, 1}) {
      QPainterPath rib;
      rib.moveTo(neck + QPointF(0, y));
      rib.cubicTo(neck + QPointF(side * 22, y - 6), neck + QPointF(side * 32, y + 4),
                  neck + QPointF(side * 22, y + 12));
      Ink(p, rib, 5.2);
      Ink(p, rib, 3.2, bone);
    }
  }
  // Collar bones.
  Body(p, Limb(neck + QPointF(-44, 14), neck + QPointF(44, 14), 3, 3), bone, 1.0);
  // A round, battered shield on the left arm; a notched sword raised in the right.
  const QPointF swordHand = neck + QPointF(-70, 8 + 12 * std::sin(phase));
  // The bony arm comes first, then the sword. A small skull at the hand, drawn last, covers the
  // hilt as knuckles.
  Body(p, Limb(neck + QPointF(-44, 14), swordHand, 4, 3), bone, 1.1);
  Sword(p, swordHand, -18 + 10 * std::sin(phase), 92, 7);
  SkullShape(p, swordHand, 6, bone);  // knuckles
  Body(p, Limb(neck + QPointF(44, 14), neck + QPointF(60, 64), 4, 3), bone, 1.1);
  Shield(p, neck + QPointF(72, 72), 36, QColor(110, 84, 56), rng);
  // A darker, half-transparent hatch over part of the shield to show rot.
  Hatch(p, Oval(neck + QPointF(78, 70), 14, 22), 30, 3, 0.9, QColor(60, 30, 10, 170), rng);  // rot on the wood
  // The skull, a rusted helm, glowing eyes, the jaw chattering.
  const QPointF head = neck + QPointF(0, -30);
  // The jaw opening runs from 0 to 0.16 at three times the phase. Because the multiple is a whole
  // number, it still closes the loop.
  SkullShape(p, head, 23, bone, 0.08 + 0.08 * std::sin(phase * 3));
  QPainterPath helm;
  helm.moveTo(head + QPointF(-26, -2));
  helm.cubicTo(head + QPointF(-28, -34), head + QPointF(28, -34), head + QPointF(26, -2));
  helm.closeSubpath();
  Body(p, helm, QColor(122, 90, 60), 1.4);
  Hatch(p, helm, 40, 2.6, 0.7, QColor(80, 40, 10, 160), rng);
  Body(p, Limb(head + QPointF(-27, -3), head + QPointF(27, -3), 3, 3), QColor(100, 74, 50), 1.1);
  Body(p, Limb(head + QPointF(0, -4), head + QPointF(0, 18), 2.5, 2.5), QColor(110, 80, 54), 1.0);  // nose guard
  // Eye glow alpha ranges over 110 to 230, twice per loop.
  const int glow = 170 + static_cast<int>(60 * std::sin(phase * 2));
  for (int side : {-1, 1}) {
    Glow(p, head + QPointF(side * 9, 4), 12, QColor(120, 255, 140), glow);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 255, 200));
    p.drawEllipse(head + QPointF(side * 9, 4), 2.2, 2.2);
    p.restore();
  }
  p.end();
  Finish(image, 7);
  return image;
}

// A Person at scale 1.35 is used only for its arms; the body is a custom outline with a belly oval
// that breathes 2 px.
QImage Troll(double phase) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight, {.horizon = 150, .torchX = 40, .wall = QColor(100, 92, 80)}, 14, phase);
  Rng rng(104);
  const QColor skin(116, 128, 100);
  Person troll{.neck = QPointF(170, 70 + 3 * std::sin(phase)),
               .s = 1.35,
               .skin = skin,
               .cloth = QColor(96, 76, 54),
               .breath = std::sin(phase)};
  // A hunched giant: bare shoulders, a belly, a loincloth of hide.
  const QPainterPath bodyShape =
      Smooth({troll.neck + QPointF(-90, 30), troll.neck + QPointF(-40, -2), troll.neck + QPointF(40, -2),
              troll.neck + QPointF(92, 30), troll.neck + QPointF(90, 150), troll.neck + QPointF(-90, 150)},
             true);
  Body(p, bodyShape, skin, 1.8);
  Shadow(p, bodyShape, 12, QColor(20, 30, 10, 140), rng, 3);
  const QPainterPath belly = Oval(troll.neck + QPointF(0, 96 + 2 * std::sin(phase)), 54, 44);
  Body(p, belly, skin.lighter(108), 1.3);
  // Ten positions are drawn from the rng in a 160 by 100 box. Only those inside bodyShape get a
  // wart, so fewer than ten may show. The rng is re-created with seed 104 on every frame and the
  // same calls come before this loop, so the warts stay put from frame to frame.
  for (int i = 0; i < 10; ++i) {  // warts
    const QPointF w(troll.neck.x() + rng.Range(-80, 80), troll.neck.y() + rng.Range(20, 120));
    if (bodyShape.contains(w)) Body(p, Oval(w, 2.5, 2), skin.darker(125), 0.7);
  }
  Ink(p, Oval(troll.neck + QPointF(-26, 34), 22, 10), 1.2);  // chest folds
  Ink(p, Oval(troll.neck + QPointF(26, 34), 22, 10), 1.2);
  // The club over the right shoulder, bobbing as he breathes; the left arm low.
  const QPointF grip = troll.neck + QPointF(-80, 58 + 4 * std::sin(phase));
  const QPointF clubTop = troll.neck + QPointF(-40 + 6 * std::sin(phase), -60);
  // The club widens from 7 at the grip to 18 at the top. Both ends move with the phase, so it
  // rocks as well as bobs.
  const QPainterPath club = Limb(grip, clubTop, 7, 18);
  Body(p, club, Pal::Wood, 1.5);
  for (int i = 0; i < 5; ++i) {
    // Five knots between 45% and 93% of the way up the club, each nudged sideways by up to 8 px.
    const QPointF k = grip + (clubTop - grip) * (0.45 + i * 0.12) + QPointF(rng.Range(-8, 8), 0);
    Body(p, Oval(k, 3.5, 3), Pal::Wood.darker(130), 0.8);
  }
  Hatch(p, club, 20, 3, 0.7, QColor(50, 30, 10, 140), rng);
  Arm(p, troll, troll.neck + QPointF(-74, 26), grip, skin, 17, rng);
  Hand(p, grip, 15, skin);
  Arm(p, troll, troll.neck + QPointF(76, 26), troll.neck + QPointF(96, 118), skin, 17, rng);
  Hand(p, troll.neck + QPointF(96, 124), 15, skin);
  // A small head for the body: a great nose, little eyes, an underbite, tufts of hair.
  const QPointF head = troll.neck + QPointF(0, -12);
  // nose 0.2 keeps MonsterHead's own nose small; the great nose drawn next covers it.
  MonsterHead(p, head,
              {.skin = skin, .r = 26, .ears = 0.5, .tusks = 0.8, .jaw = 1.3, .nose = 0.2, .eyes = QColor(40, 30, 20)},
              rng);
  const QPainterPath nose = Smooth({head + QPointF(-5, -10), head + QPointF(8, -8), head + QPointF(14, 16),
                                    head + QPointF(0, 24), head + QPointF(-14, 16)},
                                   true);
  Body(p, nose, skin.darker(108), 1.4);
  // Five tufts across the crown; i % 2 makes every other tuft 5 px longer.
  for (int i = 0; i < 5; ++i)
    Line(p, head + QPointF(-10 + i * 5, -25), head + QPointF(-14 + i * 7, -36 - (i % 2) * 5), 1.6);
  p.end();
  Finish(image, 8);
  return image;
}

// The purple glow goes down before the cape so that the figure stands in front of it. Breath is 0,
// so the knight moves only through the 1 px bob of the neck.
QImage Champion(double phase) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight,
           {.horizon = 128, .torchX = -1, .wall = QColor(86, 80, 84), .floor = QColor(70, 64, 70)}, 15, phase);
  Rng rng(105);
  // A cold purple light behind him.
  Glow(p, QPointF(160, 80), 150, QColor(170, 80, 220), 150);
  const QPointF neck(160, 88 + std::sin(phase));
  const QColor armour(74, 72, 84);
  // A tattered cape, stirring.
  const double stir = 6 * std::sin(phase);
  // The two lower tips of the cape move 6 px in opposite directions, so the cape widens and
  // narrows rather than sliding.
  Body(p,
       Smooth({neck + QPointF(-56, 10), neck + QPointF(56, 10), neck + QPointF(86 + stir, 110), neck + QPointF(40, 100),
               neck + QPointF(0, 112), neck + QPointF(-40, 100), neck + QPointF(-86 - stir, 110)},
              true),
       QColor(90, 24, 36), 1.4);
  Person knight{.neck = neck, .s = 1.0, .skin = armour, .cloth = armour, .breath = 0};
  Torso(p, knight, 110, rng, true, armour);
  // Spiked pauldrons.
  for (int side : {-1, 1}) {
    const QPointF sh = neck + QPointF(side * 50, 16);
    Body(p, Oval(sh, 22, 16), armour.lighter(115), 1.5);
    for (int i = 0; i < 3; ++i)
      Body(p,
           Poly({sh + QPointF(side * (i * 8 - 8), -12), sh + QPointF(side * (i * 8 - 4), -26 + i * 3),
                 sh + QPointF(side * (i * 8), -12)}),
           QColor(150, 150, 160), 0.9);
  }
  // Both gauntlets on the hilt of a greatsword, point down before him.
  const QPointF hilt = neck + QPointF(0, 66);
  Sword(p, hilt, 180, 120, 11);
  for (int side : {-1, 1}) {
    Body(p, Limb(neck + QPointF(side * 50, 26), neck + QPointF(side * 30, 62), 11, 9), armour, 1.4);
    Body(p, Limb(neck + QPointF(side * 30, 62), hilt + QPointF(side * 6, -2), 9, 8), armour.lighter(110), 1.4);
  }
  Body(p, Oval(hilt + QPointF(0, -2), 12, 8), armour.lighter(120), 1.3);
  // The horned helm, a red glow in its eye slit.
  const QPointF head = neck + QPointF(0, -28);
  for (int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(head + QPointF(side * 16, -10));
    horn.cubicTo(head + QPointF(side * 40, -14), head + QPointF(side * 46, -36), head + QPointF(side * 36, -52));
    horn.cubicTo(head + QPointF(side * 38, -34), head + QPointF(side * 30, -22), head + QPointF(side * 14, -20));
    horn.closeSubpath();
    Body(p, horn, QColor(200, 190, 170), 1.3);
  }
  QPainterPath helm;
  helm.addRoundedRect(QRectF(head.x() - 21, head.y() - 28, 42, 52), 18, 14);
  Body(p, helm, armour.lighter(112), 1.6);
  Shadow(p, helm, 6, QColor(10, 10, 20, 150), rng);
  Body(p, Limb(head + QPointF(0, -28), head + QPointF(0, 22), 3, 3), armour.lighter(130), 1.0);
  // Slit glow alpha ranges over 150 to 250, twice per loop.
  const int glow = 200 + static_cast<int>(50 * std::sin(phase * 2));
  Glow(p, head + QPointF(0, -2), 28, QColor(255, 40, 20), glow);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 40));
  p.drawRect(QRectF(head.x() - 15, head.y() - 4, 30, 4));
  p.restore();
  Ink(p, Poly({head + QPointF(-15, -4), head + QPointF(15, -4), head + QPointF(15, 0), head + QPointF(-15, 0)}), 1.0);
  // Wisps of cursed mist drifting round him.
  for (int i = 0; i < 6; ++i) {
    // Six wisps, π/3 apart, travel once per loop round an ellipse 120 px wide and 22 px high about
    // (160, 150). Because they are evenly spaced, the group looks the same at the loop's seam.
    const double a = phase + i * std::numbers::pi / 3;
    const QPointF w(160 + 120 * std::cos(a), 150 + 22 * std::sin(a));
    Glow(p, w, 34, QColor(180, 110, 240), 120);
  }
  p.end();
  Finish(image, 9);
  return image;
}

// The people met in the dungeon, from the waist up, greeting the adventurer.
struct Wanderer {
  // Chooses the long back hair, the eye lashes, the red smile and the slimmer torso, arms and
  // hands.
  bool woman = true;
  QColor skin = QColor(226, 186, 150);
  QColor hair;
  QColor cloth;
  QColor cloak;
  // Picks what the holding hand carries. Sword also turns on the mail and the armoured torso in
  // Adventurer.
  enum Gear { Bow, Staff, Sword, Lute } gear = Bow;
  bool beard = false;
  bool hood = false;
  bool hat = false;
  // Passed to DrawRoom as its torchX setting.
  double torchX = 270;
};

// The phase is used only for the blink. The hood and hat are drawn last so that they sit over the
// hair and face.
void HumanHead(QPainter& p, QPointF c, double r, const Wanderer& w, Rng& rng, double phase) {
  // Hair behind the head.
  if (w.woman) {
    Body(p,
         Smooth({c + QPointF(-r * 1.05, -r * 0.2), c + QPointF(0, -r * 1.25), c + QPointF(r * 1.05, -r * 0.2),
                 c + QPointF(r * 1.25, r * 1.9), c + QPointF(0, r * 1.5), c + QPointF(-r * 1.25, r * 1.9)},
                true),
         w.hair, 1.3);
  }
  const QPainterPath face =
      Smooth({c + QPointF(0, -r), c + QPointF(r * 0.85, -r * 0.45), c + QPointF(r * 0.8, r * 0.45),
              c + QPointF(0, r * 1.05), c + QPointF(-r * 0.8, r * 0.45), c + QPointF(-r * 0.85, -r * 0.45)},
             true);
  Body(p, face, w.skin, 1.3);
  Shadow(p, face, r * 0.22, QColor(90, 50, 30, 90), rng, 2.4);
  // Hair in front: a fringe, or short hair for the men.
  QPainterPath fringe;
  fringe.moveTo(c + QPointF(-r * 0.88, -r * 0.2));
  fringe.cubicTo(c + QPointF(-r * 0.9, -r * 1.3), c + QPointF(r * 0.9, -r * 1.3), c + QPointF(r * 0.88, -r * 0.2));
  fringe.quadTo(c + QPointF(r * 0.3, -r * 0.75), c + QPointF(-r * 0.2, -r * 0.6));
  fringe.quadTo(c + QPointF(-r * 0.6, -r * 0.5), c + QPointF(-r * 0.88, -r * 0.2));
  Body(p, fringe, w.hair, 1.2);
  // Eyes with lids that blink once in the loop.
  const double blink = std::max(0.0, std::cos(phase) - 0.92) * 10;  // a short blink at the start
  for (int side : {-1, 1}) {
    const QPointF e = c + QPointF(side * r * 0.34, -r * 0.05);
    if (blink > 0.5) {
      Line(p, e + QPointF(-r * 0.14, 0), e + QPointF(r * 0.14, 0), 1.2);
    } else {
      Body(p, Oval(e, r * 0.15, r * 0.09), QColor(250, 246, 236), 0.8);
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 90, 110));
      p.drawEllipse(e, r * 0.07, r * 0.08);
      p.restore();
    }
    Line(p, e + QPointF(-r * 0.18, -r * 0.2), e + QPointF(r * 0.16, -r * 0.22), 1.2, w.hair.darker(130));
    // A small lash at the outer corner of each eye, in the default ink colour.
    if (w.woman) Line(p, e + QPointF(side * r * 0.14, -r * 0.04), e + QPointF(side * r * 0.22, -r * 0.12), 0.9);
  }
  // Nose and a smile.
  QPainterPath nose;
  nose.moveTo(c + QPointF(0, r * 0.02));
  nose.quadTo(c + QPointF(r * 0.1, r * 0.3), c + QPointF(-r * 0.04, r * 0.34));
  Ink(p, nose, 1.0);
  QPainterPath smile;
  smile.moveTo(c + QPointF(-r * 0.28, r * 0.58));
  smile.quadTo(c + QPointF(0, r * 0.74), c + QPointF(r * 0.28, r * 0.58));
  Ink(p, smile, 1.4, w.woman ? QColor(150, 50, 50) : Pal::Ink);
  if (w.beard) {
    const QPainterPath beard =
        Smooth({c + QPointF(-r * 0.82, r * 0.2), c + QPointF(-r * 0.5, r * 0.7), c + QPointF(-r * 0.3, r * 0.56),
                c + QPointF(r * 0.3, r * 0.56), c + QPointF(r * 0.5, r * 0.7), c + QPointF(r * 0.82, r * 0.2),
                c + QPointF(r * 0.5, r * 1.45), c + QPointF(0, r * 1.6), c + QPointF(-r * 0.5, r * 1.45)},
               true);
    Body(p, beard, w.hair, 1.2);
    Hatch(p, beard, 80, 2.5, 0.7, w.hair.darker(150), rng);
  }
  if (w.hood) {
    // The outer edge runs as an open smooth curve, then the path returns along an inner curve and
    // closes. That leaves a band round the face instead of a solid shape.
    QPainterPath hood =
        Smooth({c + QPointF(-r * 1.2, r * 1.0), c + QPointF(-r * 1.25, -r * 0.6), c + QPointF(0, -r * 1.45),
                c + QPointF(r * 1.25, -r * 0.6), c + QPointF(r * 1.2, r * 1.0)},
               false);
    hood.lineTo(c + QPointF(r * 0.95, r * 0.9));
    hood.cubicTo(c + QPointF(r * 1.05, -r * 1.2), c + QPointF(-r * 1.05, -r * 1.2), c + QPointF(-r * 0.95, r * 0.9));
    hood.closeSubpath();
    Body(p, hood, w.cloak, 1.3);
  }
  if (w.hat) {
    // The crown is drawn before the brim so that the brim's oval lies over its lower edge.
    const QPainterPath brim = Oval(c + QPointF(0, -r * 0.7), r * 1.5, r * 0.3);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(c.x() - r * 0.8, c.y() - r * 1.55, r * 1.6, r * 0.9), r * 0.3, r * 0.3);
    Body(p, crown, w.cloak, 1.3);
    Body(p, brim, w.cloak.darker(110), 1.3);
    QPainterPath feather;
    feather.moveTo(c + QPointF(r * 0.5, -r * 1.0));
    feather.cubicTo(c + QPointF(r * 1.4, -r * 1.6), c + QPointF(r * 2.0, -r * 2.0), c + QPointF(r * 2.3, -r * 2.6));
    feather.cubicTo(c + QPointF(r * 1.6, -r * 1.6), c + QPointF(r * 1.2, -r * 1.2), c + QPointF(r * 0.5, -r * 1.0));
    Body(p, feather, QColor(220, 210, 180), 1.0);
  }
}

// The seed drives the room, the rng and the final grain. The cloak is drawn before the torso so
// that it shows only round the shoulders.
QImage Adventurer(const Wanderer& w, double phase, std::uint32_t seed) {
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight, {.horizon = 124, .torchX = w.torchX}, seed, phase);
  Rng rng(seed);
  const QPointF neck(160, 96 + std::sin(phase));
  Person who{.neck = neck, .s = 1.0, .skin = w.skin, .cloth = w.cloth, .hair = w.hair, .breath = std::sin(phase)};
  // A cloak over the shoulders, then the body.
  Body(p,
       Smooth({neck + QPointF(-58, 14), neck + QPointF(0, 2), neck + QPointF(58, 14), neck + QPointF(70, 110),
               neck + QPointF(-70, 110)},
              true),
       w.cloak, 1.4);
  // Women's torsos are 84 wide and men's 108. The sword-bearer's torso is drawn as armour in grey.
  Torso(p, who, w.woman ? 84 : 108, rng, w.gear == Wanderer::Sword, QColor(150, 150, 150));
  if (w.gear == Wanderer::Sword) {  // mail: rows of little rings
    p.save();
    p.setClipPath(Oval(neck + QPointF(0, 60), 48, 60));
    // Rows 5 px apart from y 20 to 105. Every odd row (y/5 odd) starts 3 px further right, so the
    // rings stagger; the clip oval trims them to the chest.
    for (int y = 20; y < 110; y += 5)
      for (int x = -50 + (y / 5 % 2) * 3; x < 50; x += 6)
        Ink(p, Oval(neck + QPointF(x, y), 2.2, 1.6), 0.5, QColor(40, 40, 40, 140));
    p.restore();
  } else {
    // A laced jerkin or bodice, closed to the collar.
    for (int i = 0; i < 4; ++i) Line(p, neck + QPointF(-6, 26 + i * 12), neck + QPointF(6, 32 + i * 12), 1.0);
    Body(p, Limb(neck + QPointF(-30, 74), neck + QPointF(30, 74), 4, 4), QColor(90, 60, 36), 1.0);  // belt
  }
  // One hand waves; the other holds the gear.
  const QPointF wave = neck + QPointF(-64 + 8 * std::sin(phase * 2), -20);
  Arm(p, who, neck + QPointF(w.woman ? -38 : -50, 18), wave, w.cloth, w.woman ? 8 : 11, rng);
  Hand(p, wave, w.woman ? 8 : 10, w.skin);
  // Four fingers, each drawn as a thick ink stroke with a thinner skin stroke over it. The skin
  // stroke stops 0.5 px short, so the outline caps the fingertip.
  for (int i = -1; i <= 2; ++i) Line(p, wave + QPointF(i * 3.5, -4), wave + QPointF(i * 4.5, -12), 2.6, Pal::Ink);
  for (int i = -1; i <= 2; ++i) Line(p, wave + QPointF(i * 3.5, -4), wave + QPointF(i * 4.5, -11.5), 1.4, w.skin);
  const QPointF hold = neck + QPointF(58, 70);
  switch (w.gear) {
    case Wanderer::Bow: {
      QPainterPath bow;
      bow.moveTo(hold + QPointF(-6, -90));
      bow.quadTo(hold + QPointF(30, 0), hold + QPointF(-6, 90));
      Ink(p, bow, 5, Pal::Ink);
      Ink(p, bow, 3, Pal::Wood);
      Line(p, hold + QPointF(-6, -90), hold + QPointF(-6, 90), 0.8);
      break;
    }
    case Wanderer::Staff: {
      QPainterPath staff;
      staff.addRoundedRect(QRectF(hold.x() - 3, hold.y() - 120, 6, 190), 3, 3);
      Body(p, staff, Pal::Wood, 1.2);
      const QPointF gem = hold + QPointF(0, -128);
      Glow(p, gem, 30, QColor(120, 200, 255), 150 + static_cast<int>(60 * std::sin(phase)));
      Body(p, Poly({gem + QPointF(0, -10), gem + QPointF(6, 0), gem + QPointF(0, 10), gem + QPointF(-6, 0)}),
           QColor(140, 210, 255), 1.0);
      break;
    }
    case Wanderer::Sword: Sword(p, hold + QPointF(0, 10), 12, 110, 8); break;
    case Wanderer::Lute: {
      const QPointF body = neck + QPointF(34, 84);
      Body(p, Limb(body, body + QPointF(-60, -70), 5, 4), Pal::Wood.darker(110), 1.1);
      Body(p, Oval(body, 24, 20), QColor(176, 120, 60), 1.3);
      Body(p, Oval(body + QPointF(-4, -4), 6, 6), QColor(50, 30, 20), 0.8);
      for (int i = -1; i <= 1; ++i)
        Line(p, body + QPointF(i * 2, 6), body + QPointF(-60 + i * 2, -70), 0.5, QColor(240, 230, 200));
      break;
    }
  }
  // Drawn after the gear so that the arm and hand cover its grip.
  Arm(p, who, neck + QPointF(w.woman ? 38 : 50, 18), hold, w.cloth, w.woman ? 8 : 11, rng);
  Hand(p, hold, w.woman ? 8 : 10, w.skin);
  Body(p, Limb(neck + QPointF(0, -4), neck + QPointF(0, 12), 8, 9), w.skin, 1.2);  // the neck
  // The head comes last so that it covers the top of the neck limb.
  HumanHead(p, neck + QPointF(0, -24), 22, w, rng, phase);
  p.end();
  Finish(image, seed);
  return image;
}

// The pictures after a pleasant time together: the other adventurer resting by a
// small fire, drawn warmly and decently.
QImage Portrait(const QString& name) {
  // Pictures are keyed by name. Names starting with "GIRL" give a woman; any other gives a bearded
  // man, except "MANCHEST", which is clean-shaven. The phase is fixed, so each portrait is a
  // single still picture.
  QImage image = NewImage(kSceneWidth, kSceneHeight, false);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRoom(p, kSceneWidth, kSceneHeight, {.horizon = 118, .torchX = -1, .wall = QColor(110, 90, 70)}, 31, 0);
  Glow(p, QPointF(262, 170), 190, Pal::Torch, 170);
  // The camp fire at the right.
  for (int i = 0; i < 3; ++i)
    Body(p, Limb(QPointF(236 + i * 8, 186), QPointF(284 - i * 6, 176 - i * 3), 4, 4), Pal::Wood, 1.0);
  Flame(p, QPointF(262, 178), 46, 0.7);
  Rng rng(32);
  const bool woman = name.startsWith("GIRL");
  Wanderer w{.woman = woman,
             .skin = QColor(228, 186, 148),
             .hair = woman ? QColor(150, 70, 30) : QColor(100, 60, 30),
             .cloth = woman ? QColor(130, 50, 60) : QColor(230, 220, 196),
             .cloak = QColor(60, 90, 50),
             .beard = !woman};
  if (name == "GIRLTHIGHS") w.hair = QColor(222, 190, 110);
  if (name == "MANCHEST") w.beard = false;
  const QPointF neck(136, 84);
  Person who{.neck = neck, .s = 1.0, .skin = w.skin, .cloth = w.cloth, .hair = w.hair};
  // The bedroll, leg and skirt go down before Torso so that the body sits on top of them.
  if (name == "GIRLTHIGHS") {
    // Sitting on a bedroll, knees drawn up, boots on, the skirt gathered.
    Body(p, Oval(QPointF(140, 176), 110, 18), QColor(120, 60, 50), 1.3);
    Body(p, Limb(QPointF(150, 160), QPointF(200, 128), 11, 9), w.skin, 1.3);  // thigh
    Body(p, Limb(QPointF(200, 128), QPointF(214, 170), 9, 7), QColor(90, 60, 36), 1.3);  // boot
    Body(p, Smooth({QPointF(96, 110), QPointF(150, 112), QPointF(184, 136), QPointF(164, 178), QPointF(90, 178)}, true),
         QColor(70, 110, 60), 1.3);
  }
  Torso(p, who, woman ? 84 : 110, rng);
  if (woman) {
    // A dress with a modest, rounded neckline and a laced bodice.
    Body(p,
         Smooth({neck + QPointF(-30, 14), neck + QPointF(0, 30), neck + QPointF(30, 14), neck + QPointF(20, 8),
                 neck + QPointF(-20, 8)},
                true),
         w.skin, 1.1);
    for (int i = 0; i < 4; ++i)
      Line(p, neck + QPointF(-6, 40 + i * 10), neck + QPointF(6, 46 + i * 10), 1.0, QColor(240, 220, 160));
  } else if (name == "MANCHEST") {
    // The shirt open at the chest.
    Body(p, Poly({neck + QPointF(-22, 8), neck + QPointF(22, 8), neck + QPointF(6, 70), neck + QPointF(-6, 70)}),
         w.skin, 1.2);
    Ink(p, Oval(neck + QPointF(-10, 30), 10, 5), 0.8);
    Ink(p, Oval(neck + QPointF(10, 30), 10, 5), 0.8);
  }
  if (name == "MANARM") {
    // A bare arm flexed to show its strength.
    const QPointF sh = neck + QPointF(-52, 20), el = neck + QPointF(-92, 30), fist = neck + QPointF(-84, -22);
    // The upper arm is united with an oval above its middle to swell the biceps, and it is shaded
    // with a Shadow on the plain limb.
    Body(p, Limb(sh, el, 13, 11).united(Oval((sh + el) / 2 + QPointF(0, -8), 16, 11)), w.skin, 1.4);
    Body(p, Limb(el, fist, 11, 9), w.skin, 1.4);
    Hand(p, fist, 11, w.skin);
    Shadow(p, Limb(sh, el, 13, 11), 4, QColor(90, 50, 30, 110), rng);
  } else {
    // Women's arms are bare skin; men's take the shirt colour.
    Arm(p, who, neck + QPointF(-40, 18), neck + QPointF(-30, 96), woman ? w.skin : w.cloth, woman ? 8 : 11, rng);
  }
  // The other arm rests, holding a cup to the fire.
  const QPointF cup = neck + QPointF(64, 60);
  Arm(p, who, neck + QPointF(woman ? 40 : 52, 18), cup, woman ? w.skin : w.cloth, woman ? 8 : 11, rng);
  Body(p, Poly({cup + QPointF(-6, -14), cup + QPointF(6, -14), cup + QPointF(4, 2), cup + QPointF(-4, 2)}),
       QColor(160, 120, 70), 1.0);
  Hand(p, cup, woman ? 8 : 10, w.skin);
  Body(p, Limb(neck + QPointF(0, -4), neck + QPointF(0, 12), 8, 9), w.skin, 1.2);
  // A phase of π makes cos(phase) -1, so the blink stays at 0 and the eyes are open.
  HumanHead(p, neck + QPointF(0, -24), 22, w, rng, std::numbers::pi);
  p.end();
  Finish(image, 33);
  return image;
}

}  // namespace

QImage PortraitPicture(const QString& name) { return Portrait(name); }

// Picks the scene by exact name and draws one frame at the given phase. Every motion repeats over
// 2π of phase, so a loop of frames should cover one period.
QImage ClipFrame(const QString& name, double phase) {
  if (name == "ORC") return Orc(phase);
  if (name == "SHEORC") return SheOrc(phase);
  if (name == "UNDEAD") return Undead(phase);
  if (name == "TROLL") return Troll(phase);
  if (name == "CHAMPION") return Champion(phase);
  // Met by a man: a woman adventurer; met by a woman: a man.
  if (name == "ADV1M")
    return Adventurer({.woman = true,
                       .hair = QColor(150, 70, 30),
                       .cloth = QColor(70, 110, 60),
                       .cloak = QColor(60, 90, 50),
                       .gear = Wanderer::Bow,
                       .hood = true,
                       .torchX = 272},
                      phase, 21);
  if (name == "ADV2M")
    return Adventurer({.woman = true,
                       .hair = QColor(222, 190, 110),
                       .cloth = QColor(70, 80, 150),
                       .cloak = QColor(50, 56, 110),
                       .gear = Wanderer::Staff,
                       .torchX = 44},
                      phase, 22);
  if (name == "ADV1F")
    return Adventurer({.woman = false,
                       .skin = QColor(214, 170, 130),
                       .hair = QColor(100, 60, 30),
                       .cloth = QColor(110, 80, 50),
                       .cloak = QColor(120, 40, 34),
                       .gear = Wanderer::Sword,
                       .beard = true,
                       .torchX = 272},
                      phase, 23);
  if (name == "ADV2F")
    return Adventurer({.woman = false,
                       .hair = QColor(30, 24, 20),
                       .cloth = QColor(140, 40, 50),
                       .cloak = QColor(50, 70, 90),
                       .gear = Wanderer::Lute,
                       .hat = true,
                       .torchX = 44},
                      phase, 24);
  // An unknown name returns a null QImage, which a caller sizing the frame will see as 0 by 0.
  return {};
}

}  // namespace artgen
