/*
 * Checks what a click on a move button does. The direction and the room are logged and a turn is
 * spent; a new square deals a card and rolls an event; a tower asks whether to leave; sunset ends
 * the adventure; leaving the treasure chamber resets the dragon cards. MoveIntoNewRoom and
 * MoveIntoKnownRoom script the rolls, and watched.events records the event each move raised.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

using MovingTest = AdventureTest;

const QString kExitQuestion = QStringLiteral("Do you want to exit Dungeon?");

TEST_F(MovingTest, AMoveLogsTheDirectionThenTheRoomAndSpendsATurn) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nEmpty._\n"));
  EXPECT_EQ(game->Turns().Value(), 1);
  EXPECT_EQ(game->Board().Previous().Kind, SquareKind::Tower);
  EXPECT_EQ(game->Board().Current().Col, 1);
  EXPECT_TRUE(game->Controls().buttsearch.Enabled);

  // An event roll of 51 raises an orc encounter, and no room description follows the direction in
  // the log.
  MoveIntoNewRoom(South, FirstCard("cross") + 1, 51);
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nEmpty.\nSOUTH_\n"));
  EXPECT_EQ(watched.events, std::vector<QString>{"Enemy(Orc)"});
  EXPECT_EQ(game->Turns().Value(), 2);
}

TEST_F(MovingTest, EnteringAKnownRoomRollsANewEventButDealsNoCard) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  MoveIntoNewRoom(East, FirstCard("cross") + 1, 0);
  // The roll of 92 raises a potion find, and no card is dealt because (1, 0) was already explored.
  MoveIntoKnownRoom(West, 92);
  EXPECT_EQ(watched.events, std::vector<QString>{"FindPotion()"});
}

TEST_F(MovingTest, ATowerAsksWhetherToLeaveAndNoStays) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  face.Answer(MsgAnswer::No);
  // A tower rolls no event and the question decides; No keeps the adventurer there with its exits
  // usable.
  game->buttmove_Click(West);  // back into the entry tower: no room event
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nEmpty.\nWEST\nTower room_\n"));
  ASSERT_EQ(face.boxes.size(), 1u);
  EXPECT_EQ(face.boxes[0], (Box{kExitQuestion, MsgButtons::YesNo, "Tower"}));
  EXPECT_TRUE(game->Running());
  EXPECT_TRUE(game->Controls().buttmove[East].Enabled);
  EXPECT_TRUE(game->Controls().buttmove[South].Enabled);
  EXPECT_EQ(face.closed, 0);
}

TEST_F(MovingTest, YesLeavesTheDungeon) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  face.Answer(MsgAnswer::Yes);
  game->buttmove_Click(West);
  EXPECT_TRUE(LogAfterHeader().endsWith(QStringLiteral("Tower room\nI got out in time, but with no gold._\n")));
  // The boxes are the exit question, the success message and the offer to save the log.
  ASSERT_EQ(face.boxes.size(), 3u);
  EXPECT_EQ(face.boxes[1], (Box{"You got out in time, but with no gold.", MsgButtons::OKOnly, "You made it!"}));
  EXPECT_EQ(face.boxes[2], (Box{"Do you want to save your log?", MsgButtons::YesNo, "End Game"}));
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);
  EXPECT_FALSE(game->Running());
}

TEST_F(MovingTest, SunsetInATowerEndsTheAdventureWithoutTheQuestion) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  // The move takes the clock from 29 to 30, so the sun has set. In a tower this ends as an escape,
  // without the exit question.
  Edit(*game).Turns().SetValue(29);
  game->buttmove_Click(West);
  EXPECT_TRUE(game->SunHasSet());
  ASSERT_EQ(face.boxes.size(), 2u);
  EXPECT_EQ(face.boxes[0].title, QStringLiteral("You made it!"));
  EXPECT_EQ(face.closed, 1);
}

TEST_F(MovingTest, SunsetOutsideATowerIsTheEndAndTheRoomStaysQuiet) {
  NewGame();
  Edit(*game).Turns().SetValue(29);
  // The card is dealt before the clock reaches sunset, and the room's event is then never rolled.
  dice.Add({0, 114, FirstCard("cross")});  // the card is dealt; no room event follows
  game->buttmove_Click(East);
  EXPECT_EQ(game->Turns().Value(), 30);
  EXPECT_TRUE(game->SunHasSet());
  EXPECT_EQ(LogAfterHeader(),
            QStringLiteral("EAST\nThe sun is setting...\n\nMy quest ends here, as well as my li___________\n"));
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"Night falls...\nSo do you.", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);
  EXPECT_TRUE(watched.events.empty());
}

TEST_F(MovingTest, TheClockIsCappedAtSunsetAndCanTurnBack) {
  NewGame();
  Edit(*game).Turns().SetValue(12);
  game->ModifyTurns(-1);
  EXPECT_EQ(game->Turns().Value(), 11);
  EXPECT_FALSE(game->SunHasSet());

  Edit(*game).Board().Current() = game->Board().At(3, 3);  // outside a tower
  Edit(*game).Turns().SetValue(28);
  // 28 + 3 would be 31; the clock stops at 30, sunset, and off a tower that ends the adventure.
  game->ModifyTurns(3);
  EXPECT_EQ(game->Turns().Value(), 30);
  EXPECT_TRUE(game->SunHasSet());
  EXPECT_EQ(face.closed, 1);
  // Nothing happens once the adventure is over.
  game->ModifyTurns(1);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.boxes.size(), 2u);
}

TEST_F(MovingTest, TheTreasureChamberIsPlunderedAndLeavingItCalmsTheDragon) {
  NewGame();
  Edit(*game).Board().At(4, 6).Unexplored = false;
  // The move starts from an explored square beside the chamber at (5, 6), so no roll is scripted
  // for it.
  Edit(*game).Board().Current() = game->Board().At(4, 6);
  game->SetArrowButtons();
  game->buttmove_Click(East);
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("EAST\nTreasure Chamber!_\n"));
  EXPECT_EQ(watched.events, std::vector<QString>{"Loot()"});
  EXPECT_TRUE(game->Controls().buttsearch.Enabled);

  // Every card is marked drawn and card 7 sleeping. After leaving the chamber, each card is
  // undrawn, cards 0 to 6 sleep and card 7 does not.
  for (DragonCard& card : Edit(*game).Decks().Dragons()) card.Drawn = true;
  Edit(*game).Decks().Dragons()[7].Sleeping = true;
  MoveIntoKnownRoom(West, 0);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(game->Decks().Dragons()[i].Drawn);
    EXPECT_EQ(game->Decks().Dragons()[i].Sleeping, i < 7);
  }
}

TEST_F(MovingTest, DisabledButtonsAndAClosedGameIgnoreClicks) {
  NewGame();
  const QString before = game->MainLog().Text;
  game->buttmove_Click(North);  // off the board from the north-west tower
  // An off-board move and an out-of-range index change neither the log nor the clock.
  game->buttmove_Click(7);
  EXPECT_EQ(game->MainLog().Text, before);
  EXPECT_EQ(game->Turns().Value(), 0);

  game->GameOver(QStringLiteral("You die..."));
  const QString after = game->MainLog().Text;
  // After GameOver, clicks are ignored and the window is not closed a second time.
  game->buttmove_Click(East);
  EXPECT_EQ(game->MainLog().Text, after);
  EXPECT_EQ(face.closed, 1);
}

}  // namespace
}  // namespace qlm::test
