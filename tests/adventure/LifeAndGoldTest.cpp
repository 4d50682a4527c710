/*
 * Checks how damage lowers life and ends the adventure at zero, and how gold is added, floored at
 * zero and shown grouped, with no log line.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

using LifeAndGoldTest = AdventureTest;

TEST_F(LifeAndGoldTest, DamageLowersLifeLogsAndEndsTheAdventureAtZero) {
  struct Case {
    int lp, damage;
    int lpAfter;
    const char* line;
    const char* label;
    bool dies;
  };
  const Case cases[] = {
      {16, 0, 16, "I was not harmed.", "16/16", false},
      {16, -2, 16, "I was not harmed.", "16/16", false},
      {7, 6, 1, "I lost 6 LP.", "1/16", false},
      {7, 7, 0, "I lost 7 LP.", "0/16", true},
      // The whole damage is logged even when it is more than the life left.
      {3, 7, 0, "I lost 7 LP.", "0/16", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" from ") + std::to_string(c.lp));
    NewGame();
    face.boxes.clear();
    face.closed = 0;
    Edit(*game).Life().SetPoints(c.lp);
    QString labelDuringBox;
    // Records the life label while the first box is open, which shows the label is updated before
    // the death message appears.
    face.onBox = [&](const Box&) { labelDuringBox = game->Controls().LblLife.Caption; };
    game->SetDamage(c.damage);
    face.onBox = nullptr;
    EXPECT_EQ(game->Life(), c.lpAfter);
    EXPECT_EQ(game->Controls().LblLife.Caption, QString::fromLatin1(c.label));
    if (c.dies) {
      EXPECT_EQ(LogAfterHeader(),
                QString::fromLatin1(c.line) + "\n\nMy quest ends here, as well as my li__________" + "_\n");
      EXPECT_EQ(face.boxes, (std::vector<Box>{{"You die...", MsgButtons::OKOnly, "Game Over"},
                                              {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
      EXPECT_EQ(labelDuringBox, QString::fromLatin1(c.label)) << "the label is up to date while the box shows";
      EXPECT_EQ(face.closed, 1);
    } else {
      EXPECT_EQ(LogAfterHeader(), QString::fromLatin1(c.line) + "_\n");
      EXPECT_TRUE(face.boxes.empty());
      EXPECT_TRUE(game->Running());
    }
  }
}

TEST_F(LifeAndGoldTest, GoldIsShownGroupedAndWritesNoLine) {
  NewGame();
  const QString log = game->MainLog().Text;
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("0"));
  // SetGold adds to the total rather than replacing it: 1500 then 35 makes 1,535, and -1535 brings
  // it back to 0.
  game->SetGold(1500);
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("1,500"));
  game->SetGold(35);
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("1,535"));
  game->SetGold(-1535);
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("0"));
  EXPECT_EQ(game->GoldAmount(), 0);
  // Gold is not limited to 16 bits.
  game->SetGold(30000);
  game->SetGold(4000);
  EXPECT_EQ(game->GoldAmount(), 34000);
  EXPECT_EQ(game->Controls().LblGold.Caption, QStringLiteral("34,000"));
  EXPECT_EQ(game->MainLog().Text, log);
}

}  // namespace
}  // namespace qlm::test
