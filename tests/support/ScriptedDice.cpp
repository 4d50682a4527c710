/*
 * A scripted random source that swaps itself in for the game's global one for as long as it lives.
 * The constructor installs it and keeps the source it replaced, and the destructor puts that
 * source back. Each RandomRange call takes the oldest queued roll, checks the bounds against the
 * script and returns that roll's result.
 */
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

namespace qlm::test {

ScriptedDice::ScriptedDice() { previous_ = SetRandomSource(this); }

ScriptedDice::ScriptedDice(std::initializer_list<Roll> rolls) : ScriptedDice() { Add(rolls); }

ScriptedDice::~ScriptedDice() {
  SetRandomSource(previous_);
  // gtest evaluates the message only when the check fails, so front() is reached only when at
  // least one roll is left.
  EXPECT_TRUE(rolls_.empty()) << rolls_.size() << " scripted roll(s) never asked for; the next was RandomRange("
                              << rolls_.front().low << ", " << rolls_.front().high << ")";
}

void ScriptedDice::Add(std::initializer_list<Roll> rolls) {
  for (const Roll& roll : rolls) Add(roll);
}

void ScriptedDice::Add(const Roll& roll) {
  EXPECT_GE(roll.result, roll.low) << "scripted result below its range";
  EXPECT_LE(roll.result, roll.high) << "scripted result above its range";
  rolls_.push_back(roll);
}

int ScriptedDice::RandomRange(double low, int high) {
  if (rolls_.empty()) {
    ADD_FAILURE() << "unscripted RandomRange(" << low << ", " << high << ")";
    // The failure is recorded and the low bound returned, so play goes on: an unscripted
    // RandomRange(1, 6) gives 1.
    return static_cast<int>(low);
  }
  const Roll roll = rolls_.front();
  rolls_.pop_front();
  EXPECT_EQ(roll.low, low) << "RandomRange asked with other bounds than scripted (" << roll.low << ", " << roll.high
                           << ")";
  EXPECT_EQ(roll.high, high) << "RandomRange asked with other bounds than scripted (" << roll.low << ", " << roll.high
                             << ")";
  return roll.result;
}

}  // namespace qlm::test
