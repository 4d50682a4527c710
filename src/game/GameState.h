#pragma once
// The adventurer chosen in the setup dialog, which every window of the game reads,
// and the records of the board and of the three decks.

#include "game/Adventurer.h"
#include "game/Events.h"
#include "game/Squares.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qlm {

// Directions are numbered clockwise. The same numbers index the exits of a square,
// the move buttons and the direction of travel.
enum Direction : int { North = 0, East = 1, South = 2, West = 3 };

// A message box carries either an OK button or Yes and No; only Yes is acted on.
enum class MsgButtons { OKOnly, YesNo };
enum class MsgAnswer { OK, Yes, No };

// One square of the board; also the type of the current and the previous square.
// A default-constructed cell is the "all-empty record".
struct RoomCell {
  int Col = 0;
  int Row = 0;
  std::array<bool, 4> Exits{};  // true = open side, false = wall
  bool Unexplored = false;
  bool Eventful = false;
  SquareKind Kind = SquareKind::Room;
  bool Visited = false;
  bool Searchable = false;

  bool operator==(const RoomCell&) const = default;
};

// The walls a room card gives a square, seen from the side the adventurer enters by
// (he always keeps the way back): a cross closes nothing; left-right closes the way
// ahead; opp-right the left side, opp-left the right side; opposite leaves one straight
// way through (north-south or east-west, as he travels); right closes ahead and left,
// left closes ahead and right; backonly leaves only the way back.
enum class RoomLayout : std::uint8_t { Cross, LeftRight, OppRight, OppLeft, Opposite, Right, Left, BackOnly };

struct RoomCard {
  RoomLayout Layout = RoomLayout::Cross;
  bool Drawn = false;
  bool Searchable = false;
  SquareKind Kind = SquareKind::Room;
};

struct TreasureCard {
  int Value = 0;
  bool Drawn = false;
};

struct DragonCard {
  bool Sleeping = false;
  bool Drawn = false;
};

// The program-wide state. One instance lives for the whole run; the setup dialog
// fills the adventurer.
struct GlobalState {
  QString PlayerName;
  ::qlm::Sex Sex = ::qlm::Sex::Male;
  double Age = 0;  // the number typed in the setup dialog, may have a fraction
  int Ability = 0;
  int Toughness = 0;
  int Luck = 0;
  int MaxLife = 0;
  ::qlm::Spell Spell = ::qlm::Spell::None;
  Corner EntryTower = Corner::NorthWest;
  // The high score as last read from the high-score file. Held in 32 bits so that
  // a score above 32,767 reads back as it was written.
  std::int32_t BestGold = 0;
  // The dungeon the next adventure plays: a seed chosen on the command line, the day's,
  // or one taken from the hall of fame. None: the adventure draws a seed of its own.
  std::optional<std::uint64_t> Seed;
};

}  // namespace qlm
