#pragma once
// A random source for tests: every call must ask for the expected bounds, gets the
// scripted result, and no scripted call may be left over at the end.

#include "game/Dice.h"

#include <deque>
#include <initializer_list>

namespace qlm::test {

struct Roll {
  double low;
  int high;
  int result;
};

class ScriptedDice final : public RandomSource {
 public:
  ScriptedDice();
  explicit ScriptedDice(std::initializer_list<Roll> rolls);
  ~ScriptedDice() override;  // fails the test when rolls are left over; restores the previous source

  ScriptedDice(const ScriptedDice&) = delete;
  ScriptedDice& operator=(const ScriptedDice&) = delete;

  void Add(std::initializer_list<Roll> rolls);
  void Add(const Roll& roll);
  int RandomRange(double low, int high) override;
  std::size_t Left() const { return rolls_.size(); }
  // Throws away what is left, for a test that stops half-way on purpose.
  void Discard() { rolls_.clear(); }

 private:
  std::deque<Roll> rolls_;
  RandomSource* previous_ = nullptr;
};

// Common rolls.
inline Roll D6(int result) { return {1, 6, result}; }
inline Roll D12(int result) { return {1, 12, result}; }

}  // namespace qlm::test
