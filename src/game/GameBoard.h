#pragma once
// The board: its squares as the adventurer has found them, the square he stood on
// before his last step, and the walls he walked through by the Opening spell.

#include "game/GameState.h"
#include "game/Squares.h"

#include <array>

namespace qlm {

class GameBoard {
 public:
  using Squares = std::array<std::array<RoomCell, kRows>, kColumns>;  // [column][row]

  const Squares& Columns() const { return squares_; }
  const RoomCell& At(int col, int row) const { return squares_[col][row]; }
  RoomCell& At(int col, int row) { return squares_[col][row]; }
  // Keeps a square as it now is, after a card has dealt its walls.
  void Keep(const RoomCell& cell) { squares_[cell.Col][cell.Row] = cell; }

  // The square the adventurer stands on, as it was when he came onto it (the board's
  // own record of it may have changed since: it is marked visited).
  const RoomCell& Current() const { return current_; }
  RoomCell& Current() { return current_; }
  // The square the adventurer stood on before his last step: an escape takes him back there.
  const RoomCell& Previous() const { return previous_; }
  RoomCell& Previous() { return previous_; }

  // Every square unexplored and open on all sides; a card fixes a square's walls on its first entry.
  void Clear();

  // True when both this square and its neighbour in direction dir are open on their
  // shared side, so that an ordinary move may cross it.
  bool WayOpen(const RoomCell& from, int dir) const;
  // True when the adventurer may go from this square in direction dir: the way is
  // open, or he has passed through the wall there by the Opening spell.
  bool WayKnown(const RoomCell& from, int dir) const;
  // He walked through the wall on side dir of the square at col, row by the Opening
  // spell, onto to: the wall stays a way for him, both ways, for the rest of the adventure.
  void WalkedThrough(int col, int row, int dir, const RoomCell& to) {
    spellWays_[col][row][dir] = true;
    spellWays_[to.Col][to.Row][(dir + 2) % 4] = true;
  }
  // No wall walked through, for a new adventure.
  void ForgetWalkedThrough() { spellWays_ = {}; }

 private:
  Squares squares_{};
  RoomCell current_;
  RoomCell previous_;
  // Walls the adventurer walked through by the Opening spell: each stays a way for
  // him, in both directions, for the rest of the adventure, so that every room he
  // entered through a wall can be left the way he came. Kept per square and side,
  // for both squares of a pair; never drawn on the map.
  std::array<std::array<std::array<bool, 4>, kRows>, kColumns> spellWays_{};
};

}  // namespace qlm
