#pragma once
// The turn clock, shown as the turn bar: every step and every search costs a turn, and
// the sun sets when the last one is spent.

#include "game/TextAndSums.h"

namespace qlm {

class TurnClock {
 public:
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }  // the turns spent
  int Left() const { return max_ - value_; }
  bool Sunset() const { return value_ == max_; }

  // A new adventure: no turn spent.
  void Start() { value_ = 0; }
  // Spends incr turns, never more than are left; a negative incr gives turns back,
  // never more than were spent.
  void Spend(int incr) {
    incr = MinInt(incr, Left());
    value_ += incr;
    if (value_ < min_) value_ = min_;
  }

  // A position set up by hand.
  void SetValue(int value) { value_ = value; }

 private:
  int min_ = 0;
  int max_ = 30;
  int value_ = 0;
};

}  // namespace qlm
