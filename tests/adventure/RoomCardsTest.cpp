/*
 * Checks how entering a square draws a room card and turns the card's layout into the square's
 * exits. Each test puts the adventurer on a chosen square, queues scripted dice whose value picks
 * the card or the room event, and then calls ProcessRoom with the direction of travel, or
 * DrawRoomCard. It then compares the exits, flags, log and search button on both the board record
 * and the current copy. OpenSides turns a layout's sides, given relative to travel, into
 * north/east/south/west flags, so one table serves all four directions.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

using RoomCardsTest = AdventureTest;

// The open sides of each layout, relative to the direction of travel:
// A ahead, R right, B back, L left.
const std::pair<const char*, const char*> kLayouts[] = {
    {"cross", "ARBL"},  {"left-right", "RBL"}, {"opp-right", "ARB"}, {"opp-left", "ABL"},
    {"opposite", "AB"}, {"right", "RB"},       {"left", "BL"},       {"backonly", "B"},
};

// Each letter becomes a quarter-turn offset (A 0, R 1, B 2, anything else 3). The offset is added
// to the travel direction mod 4, with directions numbered clockwise from north. For example, "BL"
// travelling East (1) opens (1+2)%4 = 3, west, and (1+3)%4 = 0, north, which matches the "left"
// named case.
std::array<bool, 4> OpenSides(const char* relative, int travel) {
  std::array<bool, 4> open{};
  for (const char* c = relative; *c; ++c) {
    const int turn = *c == 'A' ? 0 : *c == 'R' ? 1 : *c == 'B' ? 2 : 3;
    open[(travel + turn) % 4] = true;
  }
  return open;
}

TEST_F(RoomCardsTest, EveryLayoutTurnsWithTheDirectionOfTravel) {
  NewGame();
  // An offset per layout past FirstCard, so each travel direction takes a different card of that
  // layout. The deck is dealt without replacement, so drawing the same card twice would make
  // ProcessRoom roll again.
  int nextCard[8] = {};
  for (int travel = 0; travel < 4; ++travel) {
    for (int i = 0; i < 8; ++i) {
      const auto& [layout, relative] = kLayouts[i];
      SCOPED_TRACE(std::string(layout) + " travelling " + std::to_string(travel));
      // A fresh unexplored square in the middle of the board for each case.
      const int col = 1 + i, row = 1 + travel * 2;
      Edit(*game).Board().Current() = game->Board().At(col, row);
      dice.Add({0, 114, FirstCard(layout) + nextCard[i]++});
      game->ProcessRoom(travel);
      // Both the current copy and the board record must get the exits.
      EXPECT_EQ(game->Board().Current().Exits, OpenSides(relative, travel));
      EXPECT_EQ(game->Board().At(col, row).Exits, OpenSides(relative, travel));
      EXPECT_FALSE(game->Board().At(col, row).Unexplored);
    }
  }
}

// Expectations written out by hand, as a cross-check on OpenSides.
TEST_F(RoomCardsTest, NamedCases) {
  struct Case {
    const char* layout;
    int travel;
    std::array<bool, 4> open;  // north, east, south, west
  };
  const Case cases[] = {
      {"left", East, {true, false, false, true}},      {"backonly", North, {false, false, true, false}},
      {"opposite", West, {false, true, false, true}},  {"opposite", South, {true, false, true, false}},
      {"opp-right", South, {true, false, true, true}},
  };
  NewGame();
  int n = 0;
  for (const Case& c : cases) {
    // n moves each case one row down and also offsets the card. This way the two "opposite" cases
    // take different cards of that layout.
    Edit(*game).Board().Current() = game->Board().At(2, 2 + n);
    dice.Add({0, 114, FirstCard(c.layout) + n++});
    game->ProcessRoom(c.travel);
    EXPECT_EQ(game->Board().Current().Exits, c.open) << c.layout << " travelling " << c.travel;
  }
}

TEST_F(RoomCardsTest, TheDeckIsDealtWithoutReplacement) {
  NewGame();
  Edit(*game).Board().Current() = game->Board().At(3, 3);
  dice.Add({0, 114, 105});
  game->ProcessRoom(North);
  Edit(*game).Board().Current() = game->Board().At(4, 4);
  // Card 105 is already drawn, so both 105 rolls are rejected and rerolled until the 0 comes up.
  // The test expects card 0 to open all four sides, which tells it apart from card 105's layout.
  dice.Add({{0, 114, 105}, {0, 114, 105}, {0, 114, 0}});  // 105 is gone: draw again
  game->ProcessRoom(North);
  EXPECT_EQ(game->Board().Current().Exits, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_TRUE(game->Decks().Rooms()[105].Drawn);
  EXPECT_TRUE(game->Decks().Rooms()[0].Drawn);
}

// The card's Kind and Searchable values are copied to the square. Here they are changed from the
// dealt defaults, so the copy can be seen.
TEST_F(RoomCardsTest, TheCardsKindAndSearchFlagGoToTheSquare) {
  NewGame();
  Edit(*game).Decks().Rooms()[7].Searchable = false;
  Edit(*game).Decks().Rooms()[7].Kind = SquareKind::Tower;
  Edit(*game).Board().Current() = game->Board().At(3, 3);
  dice.Add({0, 114, 7});
  game->ProcessRoom(East);
  EXPECT_FALSE(game->Board().At(3, 3).Searchable);
  EXPECT_EQ(game->Board().At(3, 3).Kind, SquareKind::Tower);
}

TEST_F(RoomCardsTest, AnExploredSquareKeepsItsWallsAndOnlyTheCopyIsVisited) {
  NewGame();
  Edit(*game).Board().Current() = game->Board().At(3, 3);
  dice.Add({0, 114, FirstCard("backonly")});
  game->ProcessRoom(North);
  const auto walls = game->Board().At(3, 3).Exits;
  // After the first entry, Visited is set on the current copy but not on the board record.
  EXPECT_TRUE(game->Board().Current().Visited);
  EXPECT_FALSE(game->Board().At(3, 3).Visited);

  Edit(*game).Board().Current() = game->Board().At(3, 3);
  // No dice are queued, because an explored square draws no card. The walls found on the first
  // visit must come back unchanged.
  game->ProcessRoom(West);  // no card: nothing is drawn
  EXPECT_EQ(game->Board().Current().Exits, walls);
  EXPECT_EQ(game->Board().At(3, 3).Exits, walls);
  EXPECT_TRUE(game->Board().Current().Visited);
  EXPECT_FALSE(game->Board().At(3, 3).Visited);
}

// Every one of the 98 results of the room roll, with the dice its event asks for.
TEST_F(RoomCardsTest, TheRoomRollChoosesTheEvent) {
  struct Range {
    int from, to;
    const char* event;  // what the rules hand over to; empty for an empty room
    std::vector<Roll> extra;  // dice rolled after r for the event's argument
  };
  // The ranges run from 0 to 97 without gaps. An event with a rolled argument queues its extra
  // dice; for example, 90 and 91 queue a 30-to-40 roll of 35, which shows up as FindGold(35).
  const std::vector<Range> table = {
      {0, 45, "", {{0, 5, 3}}},  // "Empty.", and the remark roll: nothing said
      {46, 50, "Enemy(Female Orc)", {}},
      {51, 53, "Enemy(Orc)", {}},
      {54, 55, "Enemy(Orc, sneak)", {}},
      {56, 58, "Enemy(Undead Warrior)", {}},
      {59, 59, "Enemy(Undead Warrior, sneak)", {}},
      {60, 62, "Enemy(Cave Troll)", {}},
      {63, 63, "Enemy(Cave Troll, sneak)", {}},
      {64, 65, "Enemy(Cursed Champion)", {}},
      {66, 68, "Enemy(Giant Spider)", {}},
      {69, 71, "ShortEvent(Vampire Bats, -1)", {D6(1)}},
      {72, 72, "ShortEvent(Snakes, 6)", {D6(6)}},
      {73, 74, "Trap(Trapdoor)", {}},
      {75, 75, "Trap(Cave-In)", {}},
      {76, 76, "Trap(Crossfire Trap)", {}},
      {77, 77, "Trap(Poisonous Gas)", {}},
      {78, 78, "Trap(Explosion)", {}},
      {79, 81, "Crypt(Sarcophage)", {}},
      {82, 84, "Crypt(Chest)", {}},
      {85, 89, "Corps()", {}},
      {90, 91, "FindGold(35)", {{30, 40, 35}}},
      {92, 92, "FindPotion()", {}},
      {93, 95, "Torch()", {}},
      {96, 96, "ShortEvent(Adv1, 0)", {}},
      {97, 97, "ShortEvent(Adv2, 0)", {}},
  };
  NewGame();
  int covered = 0;
  for (const Range& range : table) {
    for (int r = range.from; r <= range.to; ++r, ++covered) {
      SCOPED_TRACE("r = " + std::to_string(r));
      watched.events.clear();
      // The button is switched on before each draw, so the check below shows that an event
      // switches it off while an empty room leaves it on.
      Edit(*game).Controls().buttsearch.Enabled = true;
      const QString logBefore = game->MainLog().Text;
      dice.Add({0, 97, r});
      for (const Roll& roll : range.extra) dice.Add(roll);
      game->DrawRoomCard();

      const bool empty = !*range.event;
      if (empty) {
        EXPECT_TRUE(watched.events.empty());
        // The underscore at the end of the earlier text is removed before "Empty._" is added, so
        // only the last line carries it.
        EXPECT_EQ(game->MainLog().Text, QString(logBefore).remove('_') + "Empty._\n");
      } else {
        EXPECT_EQ(watched.events, std::vector<QString>{range.event});
        EXPECT_EQ(game->MainLog().Text, logBefore) << "only the event writes to the log";
      }
      EXPECT_EQ(game->Controls().buttsearch.Enabled, empty);
    }
  }
  // 98 results, one for each value from 0 to 97.
  EXPECT_EQ(covered, 98);
}

}  // namespace
}  // namespace qlm::test
