#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

class RoomActionsTest : public AdventureTest {
 protected:
  void SetUp() override {
    NewGame();
    // An explored empty room in the middle of the west edge.
    Edit(*game).Board().At(0, 5).Unexplored = false;
    Edit(*game).Board().Current() = game->Board().At(0, 5);
    game->SetArrowButtons();
    Edit(*game).Log().SetText(QString());
  }
};

TEST_F(RoomActionsTest, ASearchCostsATurnAndFindsWhatTheDiceSay) {
  struct Case {
    int r;
    std::vector<Roll> extra;
    const char* event;  // empty: "Nothing!"
  };
  const Case cases[] = {
      {0, {}, ""},
      {2, {}, ""},
      {3, {D12(9)}, "ShortEvent(Mutant Centipede, 9)"},
      {4, {{10, 200, 10}}, "FindGold(10)"},
      {6, {{10, 200, 200}}, "FindGold(200)"},
      {7, {}, "FindPotion()"},
      {8, {{0, 13, 0}}, "Trap(Trapdoor)"},
      {8, {{0, 13, 3}}, "Trap(Trapdoor)"},
      {8, {{0, 13, 4}}, "Trap(Poisonous Gas)"},
      {8, {{0, 13, 5}}, "Trap(Poisonous Gas)"},
      {8, {{0, 13, 6}}, "Trap(Explosion)"},
      {8, {{0, 13, 7}}, "Trap(Explosion)"},
      {8, {{0, 13, 8}}, "Trap(Crossfire Trap)"},
      {8, {{0, 13, 9}}, "Trap(Crossfire Trap)"},
      {8, {{0, 13, 10}}, "Trap(Cave-In)"},
      {8, {{0, 13, 11}}, "Trap(Cave-In)"},
      {8, {{0, 13, 12}, D6(4)}, "ShortEvent(Snakes, 4)"},
      {8, {{0, 13, 13}, D6(6)}, "ShortEvent(Snakes, 6)"},
  };
  int turn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("r = " + std::to_string(c.r));
    watched.events.clear();
    Edit(*game).Log().SetText(QString());
    Edit(*game).Controls().buttsearch.Enabled = true;
    dice.Add({0, 8, c.r});
    for (const Roll& roll : c.extra) dice.Add(roll);
    game->buttsearch_Click();
    EXPECT_EQ(game->Turns().Value(), ++turn);
    EXPECT_FALSE(game->Controls().buttsearch.Enabled) << "a room is searched once per visit";
    if (*c.event) {
      EXPECT_EQ(game->MainLog().Text, QStringLiteral("I searched the room._\n"));
      EXPECT_EQ(watched.events, std::vector<QString>{c.event});
    } else {
      EXPECT_EQ(game->MainLog().Text, QStringLiteral("I searched the room.\nNothing!_\n"));
      EXPECT_TRUE(watched.events.empty());
    }
  }
}

TEST_F(RoomActionsTest, SearchingTheChamberIsAPlunder) {
  Edit(*game).Board().Current() = game->Board().At(5, 6);
  game->SetArrowButtons();
  game->buttsearch_Click();
  EXPECT_EQ(game->Turns().Value(), 1);
  EXPECT_EQ(game->MainLog().Text, QString()) << "no search line";
  EXPECT_EQ(watched.events, std::vector<QString>{"Loot()"});
  EXPECT_TRUE(game->Controls().buttsearch.Enabled);
}

TEST_F(RoomActionsTest, ASearchIntoTheNightFindsNothing) {
  Edit(*game).Turns().SetValue(29);
  game->buttsearch_Click();
  EXPECT_FALSE(game->MainLog().Text.contains(QStringLiteral("I searched the room.")));
  EXPECT_EQ(face.closed, 1);
}

TEST_F(RoomActionsTest, ThePotionsSixEffects) {
  struct Case {
    int lp, roll;
    const char* lines;
    int lpAfter;
    bool dies;
  };
  const Case cases[] = {
      {9, 1, "I healed 1 LP.", 10, false},
      {9, 4, "I healed 4 LP.", 13, false},
      {15, 4, "I healed 1 LP.", 16, false},
      {9, 5, "Weak poison!\nI lost 2 LP.", 7, false},
      {9, 6, "Strong poison!\nI lost 4 LP.", 5, false},
      {1, 6, "Strong poison!\nI was not harmed.", 1, false},
      {9, 7, "Deadly poison!\n\nMy quest ends here, as well as my li__________", 9, true},
      {9, 8, "Bliahh!", 9, false},
      {9, 12, "Bliahh!", 9, false},
      {2, 5, "Weak poison!\nI lost 2 LP.\n\nMy quest ends here, as well as my li__________", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LP " + std::to_string(c.lp) + ", roll " + std::to_string(c.roll));
    NewPlayedGame();
    Edit(*game).Life().SetPoints(c.lp);
    Edit(*game).Controls().buttpotion.Visible = true;
    Edit(*game).Log().SetText(QString());
    face.boxes.clear();
    face.Answer(MsgAnswer::Yes);
    dice.Add(D12(c.roll));
    game->buttpotion_Click();
    EXPECT_EQ(face.boxes.front(),
              (Box{"You have " + QString::number(c.lp) + "/16 LP.\nAre you sure you want to drink the potion?",
                   MsgButtons::YesNo, "Potion"}));
    EXPECT_EQ(game->MainLog().Text, "I tried the potion.\n" + QString::fromLatin1(c.lines) + "_\n");
    EXPECT_EQ(game->Life(), c.lpAfter);
    EXPECT_EQ(game->Running(), !c.dies);
    if (!c.dies) {
      EXPECT_FALSE(game->Controls().buttpotion.Visible) << "the potion is gone";
    }
  }
}

TEST_F(RoomActionsTest, NoKeepsThePotion) {
  Edit(*game).Controls().buttpotion.Visible = true;
  face.Answer(MsgAnswer::No);
  game->buttpotion_Click();
  EXPECT_TRUE(game->Controls().buttpotion.Visible);
  EXPECT_EQ(game->MainLog().Text, QString());
}

TEST_F(RoomActionsTest, TheHealingSpellHealsSixOnceAndIsGone) {
  g.Spell = Spell::Healing;
  NewPlayedGame();
  Edit(*game).Life().SetPoints(12);
  Edit(*game).Log().SetText(QString());
  face.Answer(MsgAnswer::No);
  game->butthealopen_Click();
  EXPECT_TRUE(game->Controls().butthealopen.Visible);
  face.Answer(MsgAnswer::Yes);
  game->butthealopen_Click();
  EXPECT_EQ(face.boxes.back(), (Box{"You have 12/16 LP.\nAre you sure you want to use the Healing spell?",
                                    MsgButtons::YesNo, "Healing spell"}));
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("I used the Healing spell.\nI healed 4 LP._\n"));
  EXPECT_EQ(game->Controls().LblLife.Caption, QStringLiteral("16/16"));
  EXPECT_FALSE(game->Controls().butthealopen.Visible);
}

TEST_F(RoomActionsTest, TheOpeningSpellOpensEveryWayThatStaysOnTheBoard) {
  struct Case {
    int col, row;
    std::array<bool, 4> moves;
  };
  const Case cases[] = {
      {0, 5, {true, true, true, false}},  {10, 5, {true, false, true, true}}, {5, 0, {false, true, true, true}},
      {5, 12, {true, true, false, true}}, {5, 6, {true, true, true, true}},
  };
  g.Spell = Spell::Opening;
  for (const Case& c : cases) {
    NewGame();
    Edit(*game).Board().At(c.col, c.row).Unexplored = false;
    Edit(*game).Board().At(c.col, c.row).Exits = {false, false, false, false};
    Edit(*game).Board().Current() = game->Board().At(c.col, c.row);
    game->SetArrowButtons();
    face.Answer(MsgAnswer::Yes);
    game->butthealopen_Click();
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(game->Controls().buttmove[d].Enabled, c.moves[d]) << c.col << "," << c.row << " way " << d;
    EXPECT_EQ(game->Board().Current().Exits, (std::array<bool, 4>{false, false, false, false})) << "the walls stay";
  }
}

TEST_F(RoomActionsTest, TheOpeningSpellIsRefusedInATowerAndCountedDown) {
  g.Spell = Spell::Opening;
  NewGame();  // in the north-west tower
  Edit(*game).Log().SetText(QString());
  game->butthealopen_Click();
  EXPECT_EQ(face.boxes.back(),
            (Box{"You cannot use the Opening spell in a Tower room.", MsgButtons::OKOnly, "Opening spell"}));
  EXPECT_EQ(game->LifeAndGold().OpeningLeft(), 2);

  Edit(*game).Board().Current() = game->Board().At(3, 3);
  face.Answer(MsgAnswer::Yes);
  game->butthealopen_Click();
  EXPECT_EQ(face.boxes.back().prompt,
            QStringLiteral("Are you sure you want to use the Opening spell? You have 2  left."));
  EXPECT_TRUE(game->Controls().butthealopen.Visible);
  face.Answer(MsgAnswer::Yes);
  game->butthealopen_Click();
  EXPECT_EQ(face.boxes.back().prompt,
            QStringLiteral("Are you sure you want to use the Opening spell? You have 1  left."));
  EXPECT_EQ(game->LifeAndGold().OpeningLeft(), 0);
  EXPECT_FALSE(game->Controls().butthealopen.Visible);
  EXPECT_EQ(game->MainLog().Text, QStringLiteral("I used the Opening spell.\nI used the Opening spell._\n"));
}

// Through a wall into a room whose only open side faces a wall of the room behind:
// without the way back the adventurer could neither move, search nor wait for sunset.
TEST_F(RoomActionsTest, ARoomEnteredThroughTheOpeningSpellCanBeLeftTheWayItWasEntered) {
  g.Spell = Spell::Opening;
  NewPlayedGame();  // in the north-west tower
  MoveIntoNewRoom(East, FirstCard("opp-left"), 0);
  ASSERT_FALSE(game->Controls().buttmove[South].Enabled) << "the fixture needs a south wall";
  face.Answer(MsgAnswer::Yes);
  game->butthealopen_Click();
  face.Answer(MsgAnswer::Yes);
  game->butthealopen_Click();
  ASSERT_FALSE(game->Controls().butthealopen.Visible);
  ASSERT_TRUE(game->Controls().buttmove[South].Enabled);

  MoveIntoNewRoom(South, FirstCard("backonly"), 92);  // the room event: a potion
  EXPECT_EQ(watched.events, std::vector<QString>{"FindPotion()"});
  EXPECT_EQ(game->Board().Current().Exits, (std::array<bool, 4>{true, false, false, false})) << "the card's walls stay";
  EXPECT_FALSE(game->Board().At(1, 0).Exits[South]) << "and so do the walls of the room behind";
  EXPECT_TRUE(game->Controls().buttmove[North].Enabled) << "the way back through the secret exit";
  for (int d : {East, South, West}) EXPECT_FALSE(game->Controls().buttmove[d].Enabled) << "way " << d;

  // Back through the wall: that room too keeps its way back, besides its own exits.
  MoveIntoKnownRoom(North, 0);
  EXPECT_EQ(game->Board().Current().Row, 0);
  EXPECT_TRUE(game->Controls().buttmove[South].Enabled);
  EXPECT_TRUE(game->Controls().buttmove[West].Enabled);
  EXPECT_TRUE(game->Controls().buttmove[East].Enabled);
  EXPECT_EQ(dice.Left(), 0u);
}

// A wall walked through by the Opening spell stays a way for the adventurer, both
// ways, for the rest of the adventure; the map never shows it.
TEST_F(RoomActionsTest, AWallWalkedThroughByTheSpellStaysAWayBothWays) {
  // Closed rooms everywhere but in the top and bottom rows, and one open way, from A
  // south to W. Row 5 holds Z, A and X at columns 3, 4 and 5.
  const int row = 5;
  struct Case {
    const char* name;
    const char* steps;  // N E S W: a move; * the spell
    int col, row;  // where the adventurer ends
    std::array<bool, 4> arrows;
  };
  const Case cases[] = {
      // Z through a wall into A, back to Z and on: the wall stays open both ways.
      {"back and forth", "*EWEWE", 4, row, {false, false, true, true}},
      // From A another way and back: the way back to Z is still there.
      {"away and back", "*ESN", 4, row, {false, false, true, true}},
      // Two spells in a row, Z into A, A into X, back to A: both walls stay open.
      {"two spells", "*E*EW", 4, row, {false, true, true, true}},
      {"two spells, all the way back", "*E*EWW", 3, row, {false, true, false, false}},
      // Both spells cast in Z: each wall it was left through stays open.
      {"both spells in one room", "*EW*NS", 3, row, {true, true, false, false}},
  };
  g.Spell = Spell::Opening;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewGame();
    for (int col = 0; col < kColumns; ++col) {
      for (int r = 1; r < kRows - 1; ++r) {
        RoomCell& room = Edit(*game).Board().At(col, r);
        room.Unexplored = false;
        room.Exits = {false, false, false, false};
      }
    }
    Edit(*game).Board().At(4, row).Exits[South] = true;
    Edit(*game).Board().At(4, row + 1).Exits[North] = true;
    const auto walls = game->Board().Columns();
    Edit(*game).Board().Current() = game->Board().At(3, row);
    game->SetArrowButtons();
    for (const char* step = c.steps; *step; ++step) {
      if (*step == '*') {
        face.Answer(MsgAnswer::Yes);
        game->butthealopen_Click();
        continue;
      }
      const int direction = QByteArrayView("NESW").indexOf(*step);
      ASSERT_TRUE(game->Controls().buttmove[direction].Enabled) << "step " << step - c.steps << " " << *step;
      MoveIntoKnownRoom(direction, 0);
    }
    EXPECT_EQ(game->Board().Current().Col, c.col);
    EXPECT_EQ(game->Board().Current().Row, c.row);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(game->Controls().buttmove[d].Enabled, c.arrows[d]) << "way " << d;
    for (int col = 0; col < kColumns; ++col) {
      for (int r = 0; r < kRows; ++r) EXPECT_EQ(game->Board().At(col, r).Exits, walls[col][r].Exits) << col << "," << r;
    }
    // The map keeps the walls the adventurer walked through: Z|A and A|X.
    for (const QPoint wall : {QPoint(80, 20 * row + 10), QPoint(100, 20 * row + 10)}) {
      EXPECT_EQ(game->BoardPicture().pixelColor(wall), QColor(Qt::black)) << wall.x();
    }
    EXPECT_EQ(dice.Left(), 0u);
  }
}

}  // namespace
}  // namespace qlm::test
