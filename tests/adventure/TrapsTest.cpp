/*
 * Tests the five room traps by queuing the dice each trap rolls, calling Trap, then comparing the
 * main log, life points, turn count and the message boxes the fake face recorded. The trapdoor
 * gets the most cases: falling, climbing with the rope, climbing turn by turn without it,
 * nightfall while climbing, and a fatal fall. Loops reset the log, life and turns so that each
 * case is judged on its own.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

class TrapsTest : public AdventureTest {
 protected:
  void SetUp() override {
    NewPlayedGame();
    Edit(*game).Board().Current() = game->Board().At(3, 3);  // an ordinary room, away from the towers
  }
  // The box each climbing attempt shows, with or without the rope; the tests count one per
  // attempt.
  const Box kClimb{"You try to climb up...", MsgButtons::OKOnly, "Trapdoor"};
};

TEST_F(TrapsTest, TheWarningSpellAvoidsEveryTrapWithoutDice) {
  g.Spell = Spell::Warning;
  for (const TrapKind kind :
       {TrapKind::Trapdoor, TrapKind::CaveIn, TrapKind::CrossfireTrap, TrapKind::PoisonousGas, TrapKind::Explosion}) {
    Edit(*game).Log().SetText(QString());
    game->Trap(kind);
    EXPECT_EQ(game->MainLog().Text,
              QStringLiteral("THE ROOM WAS TRAPPED!\nUsing the Warning Spell, I avoided the trap._\n"));
  }
  // No dice were queued and life is still 16, so none of the five traps rolled or did damage.
  EXPECT_EQ(game->Life(), 16);
}

TEST_F(TrapsTest, TheTrapdoorSwallowsOnARollAboveAbility) {
  struct Case {
    int ability, roll;
    bool swallowed;
  };
  // A fall happens only when the D12 is above Ability: 9 against 9 and 3 against 3 stay clear,
  // while 10 and 4 fall.
  for (const Case& c : {Case{9, 9, false}, Case{9, 10, true}, Case{3, 3, false}, Case{3, 4, true}}) {
    SCOPED_TRACE(std::to_string(c.ability) + " against " + std::to_string(c.roll));
    g.Ability = c.ability;
    Edit(*game).Log().SetText(QString());
    Edit(*game).Controls().imgrope.Visible = true;  // out again at once
    Edit(*game).Life().SetPoints(16);
    face.boxes.clear();
    dice.Add(D12(c.roll));
    // Only a fall rolls the D6 for its damage, here 2 LP.
    if (c.swallowed) dice.Add(D6(2));
    game->Trap(TrapKind::Trapdoor);
    const QString expected = c.swallowed
                                 ? QStringLiteral(
                                       "THE ROOM WAS TRAPPED!\nTRAPDOOR!\nThe opening swallowed me!\n"
                                       "I lost 2 LP.\nI managed to climb up using my rope._\n")
                                 : QStringLiteral("THE ROOM WAS TRAPPED!\nTRAPDOOR!\nI managed to avoid the trap._\n");
    EXPECT_EQ(game->MainLog().Text, expected);
    EXPECT_EQ(face.boxes.size(), c.swallowed ? 1u : 0u);
    EXPECT_EQ(game->Turns().Value(), 0) << "the rope costs no time";
  }
}

TEST_F(TrapsTest, ClimbingWithoutARopeCostsATurnPerFailure) {
  g.Ability = 5;
  Edit(*game).Turns().SetValue(10);
  Edit(*game).Log().SetText(QString());
  // With Ability 5, the 12 swallows and the D6 costs 1 LP. The climbs then roll 6 and 11, both
  // above 5 so they fail, and then 5, which succeeds. Each of the three attempts shows kClimb.
  dice.Add({D12(12), D6(1), D12(6), D12(11), D12(5)});
  game->Trap(TrapKind::Trapdoor);
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("THE ROOM WAS TRAPPED!\nTRAPDOOR!\nThe opening swallowed me!\n"
                                                 "I lost 1 LP.\n"
                                                 "I failed to climb up, loosing precious time!\n"
                                                 "I failed to climb up, loosing precious time!\n"
                                                 "I managed to climb up._\n"));
  // Two failed climbs cost two turns, so 10 becomes 12.
  EXPECT_EQ(game->Turns().Value(), 12);
  EXPECT_EQ(face.boxes, (std::vector<Box>{kClimb, kClimb, kClimb}));
}

TEST_F(TrapsTest, ClimbingIntoTheNightEndsWithoutAFurtherBox) {
  g.Ability = 3;
  Edit(*game).Turns().SetValue(28);
  // From turn 28, both climbs of 12 fail against Ability 3. After the second failure the sun has
  // set, so no third climbing box appears and the game-over boxes follow.
  dice.Add({D12(12), D6(1), D12(12), D12(12)});
  game->Trap(TrapKind::Trapdoor);
  EXPECT_TRUE(game->SunHasSet());
  EXPECT_EQ(face.boxes, (std::vector<Box>{kClimb,
                                          kClimb,
                                          {"Night falls...\nSo do you.", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_TRUE(
      game->MainLog().Text.endsWith(QStringLiteral("I failed to climb up, loosing precious time!\nThe sun is "
                                                   "setting...\n\nMy quest ends here, as well as my li___________\n")));
  EXPECT_EQ(face.closed, 1);
}

TEST_F(TrapsTest, AFatalFallShowsNoClimbingBox) {
  Edit(*game).Life().SetPoints(3);
  // The D6 of 4 exceeds the 3 LP left, so the fall kills before any climb is offered.
  dice.Add({D12(12), D6(4)});
  game->Trap(TrapKind::Trapdoor);
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"You die...", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_TRUE(
      game->MainLog().Text.contains(QStringLiteral("The opening swallowed me!\nI lost 4 LP.\n\nMy quest ends here")));
}

TEST_F(TrapsTest, TheDeadlyCaveInKillsWithTheOldLifeStillShown) {
  Edit(*game).Life().SetPoints(12);
  Edit(*game).Controls().LblLife.Caption = QStringLiteral("12/16");
  QString lifeDuringBox;
  // Records the life label as the death box opens, to show the caption has not been lowered yet.
  face.onBox = [&](const Box&) { lifeDuringBox = game->Controls().LblLife.Caption; };
  // A cave-in D6 of 1 kills outright; life is left at 12 rather than reduced.
  dice.Add(D6(1));
  game->Trap(TrapKind::CaveIn);
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"You are killed in the Cave-In.", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_EQ(lifeDuringBox, QStringLiteral("12/16"));
  EXPECT_EQ(game->Life(), 12);
  EXPECT_EQ(face.closed, 1);
}

TEST_F(TrapsTest, DamageOfTheOtherTraps) {
  struct Case {
    TrapKind kind;
    std::vector<Roll> rolls;
    const char* lines;  // after the kind's line
    int lp, turns;
  };
  g.Toughness = 7;
  // All rows share Toughness 7. The crossfire pairs a D12 of 12 with 5 LP lost and a 7 with none.
  // The cave-in's first D6 of 2 is not the deadly 1, and its second gives the 5 LP lost. The
  // explosion needs no dice and costs 4 LP and a turn.
  const Case cases[] = {
      {TrapKind::CaveIn, {D6(2), D6(5)}, "I lost 5 LP.", 11, 10},
      {TrapKind::CrossfireTrap, {D12(12)}, "I lost 5 LP.", 11, 10},
      {TrapKind::CrossfireTrap, {D12(7)}, "I was not harmed.", 16, 10},
      {TrapKind::PoisonousGas, {D6(6), D6(5)}, "I lost 3 LP.\nI lost precious time.", 13, 12},
      {TrapKind::PoisonousGas, {D6(2), D6(3)}, "I was not harmed.", 16, 10},
      {TrapKind::Explosion, {}, "I lost 4 LP.\nI lost precious time.", 12, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.kind).toStdString());
    Edit(*game).Life().SetPoints(16);
    Edit(*game).Turns().SetValue(10);
    Edit(*game).Log().SetText(QString());
    for (const Roll& roll : c.rolls) dice.Add(roll);
    game->Trap(c.kind);
    // The heading is the trap's name in upper case, and the final underscore marks the newest
    // line.
    EXPECT_EQ(game->MainLog().Text, "THE ROOM WAS TRAPPED!\n" + NameOf(c.kind).toUpper() + "!\n" + c.lines + "_\n");
    EXPECT_EQ(game->Life(), c.lp);
    EXPECT_EQ(game->Turns().Value(), c.turns);
  }
}

TEST_F(TrapsTest, AFatalExplosionLosesNoTime) {
  Edit(*game).Life().SetPoints(4);
  // Exactly the 4 LP the explosion takes, so it kills and its turn is never charged.
  game->Trap(TrapKind::Explosion);
  EXPECT_FALSE(game->MainLog().Text.contains(QStringLiteral("precious time")));
  EXPECT_EQ(game->Turns().Value(), 0);
  EXPECT_EQ(face.closed, 1);
}

}  // namespace
}  // namespace qlm::test
