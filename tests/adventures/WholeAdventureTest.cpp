// Whole adventures, from the new-game set-up to their end, with the log compared
// letter for letter.

#include "game/Dice.h"
#include "setup/SetupRules.h"
#include "support/AdventureFixture.h"

#include <QDate>
#include <QLocale>

namespace qlm::test {
namespace {

using WholeAdventureTest = AdventureTest;

QString Header(const QString& spell = QStringLiteral("Blinding")) {
  return QStringLiteral(
             "MY QUEST\n\nby\n\nUnknown Adventurer, male, 99 years of age\n\n"
             "Ability 8 Toughness 7 Luck 5 Life 16\n") +
         spell + QStringLiteral(" Spell\n\n") + QLocale().toString(kToday, QLocale::ShortFormat) +
         QStringLiteral("\n\n");
}

TEST_F(WholeAdventureTest, OutThroughTheTowerWithANewHighScore) {
  ASSERT_TRUE(highScore.Write(QStringLiteral("Old Champion"), 100));
  SetupRules setup(g, highScore);
  setup.Form_Activate();
  ASSERT_EQ(g.BestGold, 100);

  NewGame();
  // East into a crossing; the adventurer remarks on it.
  dice.Add({{0, 114, FirstCard("cross")}, {0, 97, 0}, {0, 5, 0}, {0, 7, 2}});
  game->buttmove_Click(East);
  // South into a corridor running north and south.
  dice.Add({{0, 114, FirstCard("opposite")}, {0, 97, 45}, {0, 5, 4}});
  game->buttmove_Click(South);
  EXPECT_FALSE(game->Controls().buttmove[East].Enabled);
  EXPECT_FALSE(game->Controls().buttmove[West].Enabled);
  EXPECT_TRUE(game->Controls().buttmove[South].Enabled);
  // Gold found on the way (the finds themselves are played elsewhere).
  game->SetGold(1500);
  // Back north and west into the tower, and out.
  dice.Add({{0, 97, 17}, {0, 5, 5}});
  game->buttmove_Click(North);
  face.Answer(MsgAnswer::Yes);
  game->buttmove_Click(West);

  EXPECT_EQ(game->MainLog().Text, Header() +
                                      "EAST\n"
                                      "Empty.\n"
                                      "I most certainly need a bath.\n"
                                      "SOUTH\n"
                                      "Empty.\n"
                                      "NORTH\n"
                                      "Empty.\n"
                                      "WEST\n"
                                      "Tower room\n"
                                      "I got out in time, carrying treasure worth 1,500 gold pieces!_\n");
  EXPECT_EQ(face.boxes, (std::vector<Box>{
                            {"Do you want to exit Dungeon?", MsgButtons::YesNo, "Tower"},
                            {"You got out in time, and with 1,500 GP!", MsgButtons::OKOnly, "You made it!"},
                            {"NEW HIGHSCORE!", MsgButtons::OKOnly, "Quillmere"},
                            {"Do you want to save your log?", MsgButtons::YesNo, "End Game"},
                        }));
  EXPECT_EQ(game->Turns().Value(), 4);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);

  // The setup dialog shows the new best adventurer when it comes back.
  setup.Form_Activate();
  EXPECT_EQ(setup.HighScoreSummary, QStringLiteral("Best till now: Unknown Adventurer, 1,500 GP"));
  EXPECT_EQ(g.BestGold, 1500);
}

// A seed is a dungeon: the same seed deals the same rooms and rolls the same dice. The
// first rooms of one seed are pinned, so that another generator cannot pass unseen.
TEST_F(WholeAdventureTest, ASeedPlaysItsDungeonAgain) {
  GameDice seeded;  // the game's own dice, not the script
  RandomSource* const scripted = SetRandomSource(&seeded);
  const auto firstRooms = [this] {
    g.Seed = 20261214;
    QImage texture(Adventure::kBoardWidth, Adventure::kBoardHeight, QImage::Format_RGB32);
    game = std::make_unique<Adventure>(g, face, highScore, texture);
    Watch(*game);
    game->Form_Load();
    EXPECT_EQ(game->Seed(), 20261214u);
    EXPECT_TRUE(game->SeedChosen());
    EXPECT_FALSE(g.Seed.has_value()) << "the next adventure draws its own";
    // Five steps, each the first way open clockwise from east.
    for (int step = 0; step < 5 && game->Running(); ++step) {
      for (int d : {East, South, West, North}) {
        if (game->Controls().buttmove[d].Enabled) {
          game->buttmove_Click(d);
          break;
        }
      }
    }
    // The log, and the events the rooms dealt (recorded, not played).
    QString seen = game->MainLog().Text.mid(Header().size());
    for (const QString& event : watched.events) seen += event + QLatin1Char(';');
    watched.events.clear();
    return seen;
  };
  const QString first = firstRooms();
  EXPECT_EQ(firstRooms(), first);
  EXPECT_EQ(first, QStringLiteral("EAST\nEAST\nEmpty.\nWEST\nEAST\nEmpty.\nWEST_\n"
                                  "Enemy(Female Orc);Trap(Explosion);Trap(Crossfire Trap);"));
  SetRandomSource(scripted);
}

TEST_F(WholeAdventureTest, OvertakenByTheNight) {
  NewGame();
  QString expected = Header();
  // Thirty moves between two rooms next to the tower; the sun sets on the last one.
  for (int move = 1; move <= 30; ++move) {
    const int direction = move == 1 || move % 2 == 0 ? East : West;
    if (move <= 2) dice.Add({0, 114, FirstCard("cross") + move});  // the first entries deal a card
    if (move < 30) dice.Add({{0, 97, move % 46}, {0, 5, 1 + move % 5}});
    game->buttmove_Click(direction);
    expected += direction == East ? "EAST\n" : "WEST\n";
    if (move < 30) expected += "Empty.\n";
    if (move < 30) {
      EXPECT_TRUE(game->Running()) << "move " << move;
      EXPECT_EQ(game->Turns().Value(), move);
    }
  }
  expected += "The sun is setting...\n\nMy quest ends here, as well as my li___________\n";
  EXPECT_EQ(game->MainLog().Text, expected);
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"Night falls...\nSo do you.", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_TRUE(game->SunHasSet());
  EXPECT_EQ(game->Board().Current().Col, 2);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);
  EXPECT_FALSE(QFile::exists(highScore.Path())) << "a lost adventure writes no high score";
}

}  // namespace
}  // namespace qlm::test
