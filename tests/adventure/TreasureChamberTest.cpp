/*
 * Tests looting the treasure chamber. Each Loot draws a Dragon card from queued dice, and a draw
 * that meets a card already drawn is rolled again. While the Dragon sleeps, a treasure card is
 * drawn and its value added to the gold. In these tests Dragon card 7 wakes the Dragon: a D12 of
 * fire damage follows, and both decks are renewed.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

class TreasureChamberTest : public AdventureTest {
 protected:
  void SetUp() override {
    NewPlayedGame();
    Edit(*game).Board().Current() = game->Board().At(5, 6);
    game->SetArrowButtons();
    // Starting at 10 makes the turn the Dragon takes back visible.
    Edit(*game).Turns().SetValue(10);
    Edit(*game).Log().SetText(QString());
  }
};

TEST_F(TreasureChamberTest, ASleepingDragonLetsTheAdventurerPlunder) {
  dice.Add({{0, 7, 3}, {0, 31, 24}});  // treasure card 24 is worth 1,500
  game->Loot();
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("The Dragon was sleeping... I plundered treasure worth 1,500 GP._\n"));
  EXPECT_EQ(game->GoldAmount(), 1500);
  EXPECT_TRUE(game->Controls().buttsearch.Enabled) << "the chamber can be searched again";
  EXPECT_TRUE(game->Decks().Dragons()[3].Drawn);
  EXPECT_TRUE(game->Decks().Treasures()[24].Drawn);
}

TEST_F(TreasureChamberTest, SevenSleepingCardsForceTheEighthToWake) {
  // Each draw asks again while it meets a card already drawn.
  for (int k = 0; k < 7; ++k) {
    // Card k-1 is already drawn, so it is rejected before card k.
    if (k > 0) dice.Add({0, 7, k - 1});
    dice.Add({{0, 7, k}, {0, 31, k}});
    game->Loot();
  }
  EXPECT_EQ(face.dragonShown, 0);
  // Cards 6 and 0 are rejected as drawn, and 7, the last card left, wakes the Dragon with 3 fire
  // damage.
  dice.Add({{0, 7, 6}, {0, 7, 0}, {0, 7, 7}, D12(3)});
  game->Loot();
  EXPECT_EQ(face.dragonShown, 1);
}

TEST_F(TreasureChamberTest, TheWakingDragonTakesEverythingThenBurns) {
  game->SetGold(2500);
  Edit(*game).Decks().Dragons()[1].Drawn = true;
  Edit(*game).Decks().Treasures()[5].Drawn = true;
  Edit(*game).Life().SetPoints(16);
  dice.Add({{0, 7, 7}, D12(9)});
  face.onDragon = [&] {
    // While the Dragon glares: the gold is gone, the decks are renewed, the clock is
    // back a turn and the search is over; the fire has not burnt yet.
    EXPECT_EQ(game->MainLog().Text, QStringLiteral("The Dragon woke up! I dropped all my gold._\n"));
    EXPECT_EQ(game->GoldAmount(), 0);
    EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("0"));
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(game->Decks().Dragons()[i].Drawn);
    EXPECT_FALSE(game->Decks().Treasures()[5].Drawn);
    EXPECT_EQ(game->Turns().Value(), 9);
    EXPECT_FALSE(game->Controls().buttsearch.Enabled);
    EXPECT_EQ(game->Life(), 16);
  };
  game->Loot();
  EXPECT_EQ(face.dragonShown, 1);
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("The Dragon woke up! I dropped all my gold.\nI lost 9 LP._\n"));
  // The fire lands only after the window closes: 16 less the D12 of 9 is 7.
  EXPECT_EQ(game->Life(), 7);
}

TEST_F(TreasureChamberTest, ASearchThatWakesTheDragonLeavesTheClockWhereItWas) {
  dice.Add({{0, 7, 7}, D12(1)});
  // Loot alone moved the clock from 10 to 9 above; through the search button it ends at 10.
  game->buttsearch_Click();
  EXPECT_EQ(game->Turns().Value(), 10);
  EXPECT_FALSE(game->Controls().buttsearch.Enabled);
}

TEST_F(TreasureChamberTest, TheDragonsFireCanKillOnceItsWindowIsClosed) {
  Edit(*game).Life().SetPoints(5);
  dice.Add({{0, 7, 7}, D12(12)});
  int boxesWhileDragon = -1;
  face.onDragon = [&] { boxesWhileDragon = static_cast<int>(face.boxes.size()); };
  game->Loot();
  EXPECT_EQ(boxesWhileDragon, 0);
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"You die...", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
}

TEST_F(TreasureChamberTest, NoTreasureCardIsDrawnTwiceAcrossVisits) {
  // Sleeping plunders on three visits: leaving the chamber renews only the Dragon deck.
  int treasure = 0;
  for (int visit = 0; visit < 3; ++visit) {
    for (int k = 0; k < 4; ++k) {
      // k restarts at 0 each visit, which works only because ResetDragon renewed the Dragon deck.
      dice.Add({0, 7, k});
      // At the start of a later visit this rejection shows that ResetDragon left the treasure deck
      // alone.
      if (treasure > 0) dice.Add({0, 31, treasure - 1});  // already taken: drawn again
      dice.Add({0, 31, treasure});
      game->Loot();
      ++treasure;
    }
    game->ResetDragon();
  }
  int drawn = 0, worth = 0;
  for (int t = 0; t < 32; ++t) {
    drawn += game->Decks().Treasures()[t].Drawn;
    if (t < 12) worth += game->Decks().Treasures()[t].Value;
  }
  // Twelve loots drew twelve distinct cards, 0 to 11, and the gold equals their summed values.
  EXPECT_EQ(drawn, 12);
  EXPECT_EQ(game->GoldAmount(), worth);
}

}  // namespace
}  // namespace qlm::test
