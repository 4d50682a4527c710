#pragma once
// What the adventurer has left: his life points, the gold he carries and the uses of
// the Opening spell. Life never falls below nothing and never heals above its maximum.

#include "game/TextAndSums.h"

#include <cstdint>

namespace qlm {

class LifeAndPurse {
 public:
  // A new adventure: full life, no gold, both uses of the Opening spell.
  void Start(int maxLife) {
    points_ = maxLife;
    gold_ = 0;
    openingLeft_ = 2;
  }

  int Points() const { return points_; }
  bool Dead() const { return points_ == 0; }
  // Loses the damage, down to nothing at most.
  void Lose(int damage) {
    points_ -= damage;
    if (points_ < 0) points_ = 0;
  }
  // Heals up to lf points, never above maxLife; returns the points healed.
  int Heal(int lf, int maxLife) {
    lf = MinInt(lf, maxLife - points_);
    points_ += lf;
    return lf;
  }

  std::int32_t Gold() const { return gold_; }
  void AddGold(std::int32_t gld) { gold_ += gld; }

  int OpeningLeft() const { return openingLeft_; }
  void UseOpening() { --openingLeft_; }

  // A position set up by hand.
  void SetPoints(int points) { points_ = points; }

 private:
  int points_ = 0;
  std::int32_t gold_ = 0;
  int openingLeft_ = 0;
};

}  // namespace qlm
