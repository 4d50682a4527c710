/*
 * Checks the remarks the adventurer makes while idle: how often one is logged, which one the rolls
 * pick, and their texts.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

using IdleRemarksTest = AdventureTest;

TEST_F(IdleRemarksTest, TheRemarkOnOrcsDependsOnTheAdventurersSex) {
  for (const auto& [sex, line] : {std::pair{Sex::Male, "Three blond female orcs are standing by the river side..."},
                                  std::pair{Sex::Female, "Three blond orcs are standing by the river side..."}}) {
    g.Sex = sex;
    NewGame();
    // These scripted rolls pick the orc remark, whose wording turns on the adventurer's sex.
    dice.Add({{0, 5, 0}, {0, 7, 7}});
    game->SayJoke();
    EXPECT_EQ(LogAfterHeader(), QString::fromLatin1(line) + "_\n");
  }
}

TEST_F(IdleRemarksTest, FiveTimesInSixNothingIsSaid) {
  NewGame();
  for (int r = 1; r <= 5; ++r) {
    // First rolls of 1 to 5 log nothing and consume no further roll.
    dice.Add({0, 5, r});  // no second roll follows
    game->SayJoke();
  }
  EXPECT_EQ(LogAfterHeader(), QString());
}

TEST_F(IdleRemarksTest, TheRemarks) {
  NewGame();
  EXPECT_EQ(game->JokeTexts()[0],
            QStringLiteral("I wonder if this \"Return-Before-Sunset\" rule, applies to the non-married as well..."));
  // Exactly two quote characters, so the quotes inside the remark are kept as written.
  EXPECT_EQ(game->JokeTexts()[0].count('"'), 2);
  EXPECT_EQ(
      game->JokeTexts()[5],
      QStringLiteral("It's so quite... I could only hear my footsteps... That is if the game supported sound..."));
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(game->JokeTexts()[i].isEmpty()) << i;
}

}  // namespace
}  // namespace qlm::test
