/*
 * Resets the squares and decides whether a move crosses a side, either through open walls on both
 * squares or through a wall walked through by spell.
 */
#include "game/GameBoard.h"

namespace qlm {

void GameBoard::Clear() {
  for (int k = 0; k < kColumns; ++k) {
    for (int l = 0; l < kRows; ++l) {
      RoomCell& cell = squares_[k][l];
      cell.Col = k;
      cell.Row = l;
      cell.Visited = false;
      cell.Unexplored = true;
      cell.Kind = SquareKind::Room;
      cell.Eventful = true;
      cell.Searchable = true;
      cell.Exits = {true, true, true, true};
    }
  }
}

bool GameBoard::WayOpen(const RoomCell& from, int dir) const {
  const int k = from.Col;
  const int l = from.Row;
  switch (dir) {
    // The edge is checked first, so a neighbour is indexed only when it exists; both squares must
    // be open on their shared side.
    case North: return l > 0 && from.Exits[North] && squares_[k][l - 1].Exits[South];
    case East: return k < kColumns - 1 && from.Exits[East] && squares_[k + 1][l].Exits[West];
    case South: return l < kRows - 1 && from.Exits[South] && squares_[k][l + 1].Exits[North];
    // Any other dir counts as West.
    default: return k > 0 && from.Exits[West] && squares_[k - 1][l].Exits[East];
  }
}

bool GameBoard::WayKnown(const RoomCell& from, int dir) const {
  return WayOpen(from, dir) || spellWays_[from.Col][from.Row][dir];
}

}  // namespace qlm
