/*
 * Checks how the board picture is drawn, and how the move and search buttons follow it, by reading
 * pixels of the picture the rules paint. Square (col, row) is a 20-pixel tile from x = col*20, y =
 * row*20. Walls are 2 pixels wide and straddle the tile border, and the adventurer is a yellow
 * disc on the current tile.
 */
#include "support/AdventureFixture.h"

namespace qlm::test {
namespace {

class DrawingTest : public AdventureTest {
 protected:
  // A 2-pixel wall runs along the given segment: its midpoint is black on one side of the line.
  bool WallAt(int x1, int y1, int x2, int y2) const {
    const QImage& board = game->BoardPicture();
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const bool horizontal = y1 == y2;
    // A horizontal segment is tested at the pixel just above its midpoint and at the midpoint
    // itself; a vertical one at the pixel just left of it and the midpoint. For example, WallAt(0,
    // 220, 20, 220) reads (10, 219) and (10, 220).
    for (int d : {-1, 0}) {
      const int x = horizontal ? mx : mx + d;
      const int y = horizontal ? my + d : my;
      if (board.pixelColor(x, y) == QColor(Qt::black)) return true;
    }
    return false;
  }
  // Gives the enabled state of the four move buttons in the order north, east, south, west, which
  // is the order the buttons are indexed by direction.
  std::array<bool, 4> Moves() const {
    return {game->Controls().buttmove[0].Enabled, game->Controls().buttmove[1].Enabled,
            game->Controls().buttmove[2].Enabled, game->Controls().buttmove[3].Enabled};
  }
};

TEST_F(DrawingTest, ABackOnlyRoomEnteredGoingNorthIsWalledOnThreeSidesButNotAtTheEdge) {
  g.EntryTower = Corner::SouthWest;
  NewGame();
  // The third argument is the event roll; 0 leaves the room empty, as the moving tests show with
  // "Empty.".
  MoveIntoNewRoom(North, FirstCard("backonly"), 0);  // into (0, 11)
  EXPECT_TRUE(WallAt(0, 220, 20, 220)) << "north";
  EXPECT_TRUE(WallAt(20, 220, 20, 240)) << "east";
  EXPECT_FALSE(WallAt(20, 240, 40, 240)) << "south is open";
  EXPECT_FALSE(WallAt(0, 220, 0, 240)) << "the west side lies on the board's edge";
  // Only south can be taken, back the way the adventurer came.
  EXPECT_EQ(Moves(), (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(DrawingTest, TheMarkerMovesWithTheAdventurer) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  const QImage& board = game->BoardPicture();
  EXPECT_EQ(board.pixelColor(10, 10), QColor(0, 128, 0)) << "the tower is repainted without the disc";
  EXPECT_EQ(board.pixelColor(30, 10), QColor(255, 255, 0));
  EXPECT_EQ(board.pixelColor(23, 3), QColor(0, 0, 255)) << "the explored room is a blue tile";
}

TEST_F(DrawingTest, TheMarkerIsPureYellowWithNoBlendAtItsRim) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("cross"), 0);
  const QImage& board = game->BoardPicture();
  int yellow = 0;
  // Walls cover x 19–20 and 39–40, and y 19–20. This scan keeps a one-pixel margin inside them,
  // and each pixel there must be exactly yellow or exactly blue, so no blended colour may appear
  // at the disc's edge.
  for (int y = 2; y < 18; ++y) {  // the tile of (1, 0), inside its walls
    for (int x = 22; x < 38; ++x) {
      const QColor c = board.pixelColor(x, y);
      if (c == QColor(255, 255, 0)) {
        ++yellow;
      } else {
        EXPECT_EQ(c, QColor(0, 0, 255)) << "at " << x << "," << y << ": " << c.name().toStdString();
      }
    }
  }
  // A disc of radius 5 covers about 78 pixels (π·25); the bound of 60 leaves room for how its rim
  // is rasterised.
  EXPECT_GT(yellow, 60) << "a disc of radius 5";
}

TEST_F(DrawingTest, AMoveIsRefusedWhenTheNeighboursFacingSideIsClosed) {
  NewGame();
  MoveIntoNewRoom(East, FirstCard("left-right"), 0);  // (1, 0): east closed
  EXPECT_TRUE(WallAt(40, 0, 40, 20));
  // The detour through (1, 1) and (2, 1) reaches (2, 0) without crossing the closed east side of
  // (1, 0).
  MoveIntoNewRoom(South, FirstCard("cross"), 0);  // (1, 1)
  MoveIntoNewRoom(East, FirstCard("cross") + 1, 0);  // (2, 1)
  MoveIntoNewRoom(North, FirstCard("cross") + 2, 0);  // (2, 0): open on every side
  ASSERT_EQ(game->Board().Current().Col, 2);
  ASSERT_TRUE(game->Board().Current().Exits[West]);
  EXPECT_FALSE(game->Controls().buttmove[West].Enabled) << "(1, 0) is walled on its east side";
  EXPECT_TRUE(game->Controls().buttmove[East].Enabled);
  EXPECT_TRUE(game->Controls().buttmove[South].Enabled);
  EXPECT_FALSE(game->Controls().buttmove[North].Enabled) << "the edge of the board";
}

TEST_F(DrawingTest, TheSearchButtonFollowsTheSquare) {
  NewGame();
  EXPECT_FALSE(game->Controls().buttsearch.Enabled) << "towers are not searchable";
  // Moving the adventurer onto the chamber at (5, 6) by hand does not refresh the buttons;
  // SetArrowButtons does.
  Edit(*game).Board().Current() = game->Board().At(5, 6);
  game->SetArrowButtons();
  EXPECT_TRUE(game->Controls().buttsearch.Enabled) << "the chamber is";
}

TEST_F(DrawingTest, TheEntryTowerIsNeverWalledAndTheOuterEdgeNeitherWhenVisited) {
  NewGame();
  // Close every side of the entry tower's record: it is visited, so no wall is drawn.
  Edit(*game).Board().At(0, 0).Exits = {false, false, false, false};
  // PaintRoom redraws a single square from its record, so only the edited exits change what is
  // drawn there.
  game->PaintRoom(0, 0);
  EXPECT_FALSE(WallAt(20, 0, 20, 20));
  EXPECT_FALSE(WallAt(0, 20, 20, 20));
  // An unvisited tower with closed sides is walled on its inner sides only.
  Edit(*game).Board().At(10, 12).Exits = {false, false, false, false};
  // Tower (10, 12) spans x 200–220 and y 240–260; its east and south sides lie on the board's
  // edges.
  game->PaintRoom(10, 12);
  EXPECT_TRUE(WallAt(200, 240, 220, 240)) << "north";
  EXPECT_TRUE(WallAt(200, 240, 200, 260)) << "west";
  EXPECT_FALSE(WallAt(220, 240, 220, 260)) << "east edge";
  EXPECT_FALSE(WallAt(200, 260, 220, 260)) << "south edge";
}

}  // namespace
}  // namespace qlm::test
