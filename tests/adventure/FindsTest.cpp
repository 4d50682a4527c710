/*
 * Checks what the rules log and show when the adventurer finds gold or a potion, heals, or loses
 * the torch. Each test starts from a played game with the adventurer moved to (3, 3) and the log
 * emptied, so the log holds only the lines the test causes, ending in the "_" marker.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

class FindsTest : public AdventureTest {
 protected:
  void SetUp() override {
    NewPlayedGame();
    Edit(*game).Board().Current() = game->Board().At(3, 3);
    Edit(*game).Log().SetText(QString());
  }
};

TEST_F(FindsTest, GoldIsLoggedAndCarried) {
  game->FindGold(35);
  game->FindGold(1500);
  // The log line gives each amount ungrouped; the label groups the running total, 35 + 1500 =
  // 1,535.
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("I found treasure worth 35 GP.\nI found treasure worth 1500 GP._\n"));
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("1,535"));
}

TEST_F(FindsTest, OnlyOnePotionIsCarried) {
  game->FindPotion();
  EXPECT_TRUE(game->Controls().buttpotion.Visible);
  // A second potion is only logged as left behind, and the button stays shown.
  game->FindPotion();
  EXPECT_TRUE(game->Controls().buttpotion.Visible);
  EXPECT_EQ(game->MainLog().Text,
            QStringLiteral("I came across a vial containing a mysterious potion...\n"
                           "I came across a vial containing a mysterious potion... But since I already had one, "
                           "I left it there._\n"));
}

TEST_F(FindsTest, HealingNeverPassesTheMaximum) {
  struct Case {
    int lp, lf, healed;
  };
  // Life tops out at 16: from 13, healing 6 gives 3, and from 16 it gives 0, which is still
  // logged.
  for (const Case& c : {Case{10, 6, 6}, Case{13, 6, 3}, Case{16, 6, 0}}) {
    Edit(*game).Life().SetPoints(c.lp);
    Edit(*game).Log().SetText(QString());
    game->Heal(c.lf);
    EXPECT_EQ(game->MainLog().Text, "I healed " + QString::number(c.healed) + " LP._\n");
    EXPECT_EQ(game->Life(), c.lp + c.healed);
    EXPECT_EQ(game->Controls().LblLife.Caption, QString::number(c.lp + c.healed) + "/16");
  }
}

TEST_F(FindsTest, TheTorchIsRelitOnARollAtMostLuck) {
  g.Luck = 9;
  Edit(*game).Turns().SetValue(5);
  // Rolls of 10 and 12 are above luck 9, and each failed try costs a turn (5 to 7). The roll of 9
  // is at most luck, so the torch is relit.
  dice.Add({D12(10), D12(12), D12(9)});
  game->Torch();
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("My torch went out.\n"
                                                 "I failed to relight the torch, loosing precious time!\n"
                                                 "I failed to relight the torch, loosing precious time!\n"
                                                 "I managed to relight the torch._\n"));
  EXPECT_EQ(game->Turns().Value(), 7);
  const Box out{"Your torch goes out!", MsgButtons::OKOnly, "Torch goes out"};
  const Box relight{"You try to relight the torch.", MsgButtons::OKOnly, "Torch goes out"};
  EXPECT_EQ(face.boxes, (std::vector<Box>{out, relight, relight, relight}));
}

TEST_F(FindsTest, TheTorchLoopEndsAtSunset) {
  g.Luck = 3;
  Edit(*game).Turns().SetValue(28);
  // With luck 3, the roll of 4 fails and takes the clock to 29, and 12 fails and reaches 30, which
  // is sunset and ends the adventure.
  dice.Add({D12(4), D12(12)});
  game->Torch();
  ASSERT_EQ(face.boxes.size(), 5u);  // out, relight, relight once more, the night, the log
  EXPECT_EQ(face.boxes[3].title, QStringLiteral("Game Over"));
  EXPECT_EQ(face.closed, 1);
}

}  // namespace
}  // namespace qlm::test
