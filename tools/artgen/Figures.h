#pragma once
// Figures that appear in more than one picture: the Dragon (grand and red, or as
// the funny sketches find him), skulls, heaps of gold, and the parts of people
// and monsters (heads, torsos, arms, weapons).

#include "Ink.h"

namespace artgen {

struct DragonPose {
  QPointF at;  // the chest
  double scale = 1;  // 1 is about 200 pixels from wing tip to wing tip
  double wing = 0;  // wing beat, -1 (down) to 1 (up)
  bool facingLeft = true;
  bool fire = false;  // breathing fire
};
void Dragon(QPainter& p, const DragonPose& pose, std::uint32_t seed);

// The Dragon as he is drawn by those who met him and lived: round, red and silly.
struct CartoonPose {
  QPointF at;  // the belly
  double scale = 1;
  bool pipe = false;
  bool lady = false;  // Mrs. Dragon: eyelashes, a hat with a flower, a handbag
  double step = 0;  // walking, -1 to 1
};
void CartoonDragon(QPainter& p, const CartoonPose& pose, std::uint32_t seed);

void SkullShape(QPainter& p, QPointF centre, double r, const QColor& bone = Pal::Bone, double jaw = 0);
void GoldHeap(QPainter& p, QRectF area, std::uint32_t seed);
void Candle(QPainter& p, QPointF base, double w, double h, double phase);

// Parts of the monsters and people, seen from the front.
struct Person {
  QPointF neck;  // where the head sits on the shoulders
  double s = 1;  // scale: 1 is a head of radius 22
  QColor skin = QColor(222, 180, 140);
  QColor cloth = QColor(120, 80, 46);
  QColor hair = QColor(70, 44, 24);
  double breath = 0;  // -1 to 1
};
void Torso(QPainter& p, const Person& who, double width, Rng& rng, bool armour = false,
           const QColor& armourColour = Pal::Steel);
void Arm(QPainter& p, const Person& who, QPointF shoulder, QPointF hand, const QColor& sleeve, double thickness,
         Rng& rng);
void Hand(QPainter& p, QPointF at, double r, const QColor& skin);
void Eyes(QPainter& p, QPointF centre, double spread, double r, const QColor& iris, bool angry);
void Sword(QPainter& p, QPointF hilt, double degrees, double length, double width = 6);
void Axe(QPainter& p, QPointF grip, double degrees, double length);
void Shield(QPainter& p, QPointF centre, double r, const QColor& colour, Rng& rng);

}  // namespace artgen
