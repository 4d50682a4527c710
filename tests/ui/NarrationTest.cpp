// The screen reader's words worked out from scenes of the game alone: no window.

#include "ui/Narration.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

// Builds a scene on the given square with fixed values, so a case changes only what it tests: life
// 12 of 17, no gold, ways open north and south (the first and third flags), 3 turns spent and 27
// left, and a one-line log.
Scene At(int col, int row, SquareKind kind = SquareKind::Room) {
  Scene scene;
  scene.here.Col = col;
  scene.here.Row = row;
  scene.here.Kind = kind;
  scene.life = 12;
  scene.maxLife = 17;
  scene.gold = 0;
  scene.goldShown = QStringLiteral("0");
  scene.open = {true, false, true, false};
  scene.turnsSpent = 3;
  scene.turnsLeft = 27;
  scene.log = QStringLiteral("I entered the dungeon.\n");
  return scene;
}

TEST(Narration, AnActionTellsTheNewLinesLifeAndGoldThenWhereTheAdventurerStands) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    const char* now;
    const char* last;
  };
  const Case cases[] = {
      {"nothing changed", [](Scene&) {}, "", ""},
      {"a new line, no full stop", [](Scene& s) { s.log += QStringLiteral("A Bat Swarm!_\n"); }, "A Bat Swarm!", ""},
      {"a line that trails underscores", [](Scene& s) { s.log += QStringLiteral("I found 20 gold___\n"); },
       "I found 20 gold.", ""},
      {"a new log, not going on from the old one: its lines are not read",
       [](Scene& s) { s.log = QStringLiteral("Another adventure.\n"); }, "", ""},
      {"life and gold", [](Scene& s) { s.life = 9, s.gold = 1500, s.goldShown = QStringLiteral("1,500"); },
       "Life 9 of 17. Gold 1,500.", ""},
      {"a turn spent without a step", [](Scene& s) { s.turnsSpent = 4, s.turnsLeft = 1; }, "", "1 turn left."},
      {"a step", [](Scene& s) { s.here.Row = 2, s.turnsSpent = 4, s.turnsLeft = 26; }, "",
       "You stand in a room, column 1, row 3. Ways open: north, south. 26 turns left. "
       "The Treasure Chamber lies 5 east and 4 south. The nearest tower, the north-west, lies 2 north."},
  };
  // SCOPED_TRACE tags every failure with the case's name, because all cases run in one test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from column 0, row 1, which is two squares south of the north-west tower
    // the step case names.
    const Scene before = At(0, 1);
    Scene after = before;
    c.change(after);
    const Told told = Narrate(before, after);
    EXPECT_EQ(told.now, QString::fromUtf8(c.now));
    EXPECT_EQ(told.last, QString::fromUtf8(c.last));
  }
}

// The adventurer stands at (1, 1), and only (1, 0), the square to the north, is marked explored.
// The chamber offsets work out as (1, 1) to 4 east and 5 south.
TEST(Narration, TheSquaresAroundAreToldExploredOrNotWithTheTowersAndTheChamberNamed) {
  GameBoard board;
  board.Clear();  // every square unexplored
  board.At(1, 0).Unexplored = false;
  Scene scene = At(1, 1);
  scene.board = &board;
  EXPECT_EQ(Neighbourhood(scene),
            "Explored around you: north. Not yet explored: north-east, east, south-east, south, south-west, west, "
            "north-west a tower. The Treasure Chamber lies 4 east and 5 south. The nearest tower, the north-west, "
            "lies 1 west and 1 north.");
  // In the chamber and in a tower the whereabouts leave out where the adventurer is.
  EXPECT_EQ(Whereabouts(At(kTreasureChamber.Col, kTreasureChamber.Row, SquareKind::TreasureChamber).here),
            "The nearest tower, the north-west, lies 5 west and 6 north.");
  // On a tower square only the chamber is named, with no nearest tower.
  EXPECT_EQ(Whereabouts(At(kColumns - 1, kRows - 1, SquareKind::Tower).here),
            "The Treasure Chamber lies 5 west and 6 north.");
  // With every way closed, the list reads "none" rather than staying empty.
  EXPECT_EQ(OpenWays({false, false, false, false}), "none");
}

// The entries given come first, here Search and Plunder on S, and the keys of every window follow
// them. SpokenState takes life, maximum life, the gold as already shown and the turns left, and 1
// gives the singular "turn".
TEST(Narration, TheListOfKeysEndsWithTheKeysOfEveryWindow) {
  EXPECT_EQ(KeysSentence({KeyEntry(QStringLiteral("Search and Plunder"))}),
            "Keys here: S, Search and Plunder; I, your state; R, the last words again; L, these keys; F1, the help.");
  EXPECT_EQ(SpokenState(3, 17, QStringLiteral("20"), 1), "Life 3 of 17, gold 20, 1 turn left.");
}

}  // namespace
}  // namespace qlm
