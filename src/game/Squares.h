#pragma once
// The board's size and the squares the rules name: the four towers in its corners and
// the Treasure Chamber in its middle, all derived from its size.

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qlm {

inline constexpr int kColumns = 11;  // numbered from 0 in the west
inline constexpr int kRows = 13;  // numbered from 0 in the north

// What a square of the board is.
enum class SquareKind : std::uint8_t { Room, Tower, TreasureChamber };

struct Square {
  int Col = 0;
  int Row = 0;
};

inline constexpr Square kTreasureChamber{kColumns / 2, kRows / 2};

// A tower: its name in the setup dialog (the id the rules keep), where it lies, and its
// square.
struct Tower {
  const char* Name;
  const char* Direction;
  Square At;
};

// In the setup dialog's order.
inline constexpr std::array<Tower, 4> kTowers = {{
    {QT_TRANSLATE_NOOP("qlm::Tower", "NW"), QT_TRANSLATE_NOOP("qlm::Tower", "north-west"), {0, 0}},
    {QT_TRANSLATE_NOOP("qlm::Tower", "NE"), QT_TRANSLATE_NOOP("qlm::Tower", "north-east"), {kColumns - 1, 0}},
    {QT_TRANSLATE_NOOP("qlm::Tower", "SE"), QT_TRANSLATE_NOOP("qlm::Tower", "south-east"), {kColumns - 1, kRows - 1}},
    {QT_TRANSLATE_NOOP("qlm::Tower", "SW"), QT_TRANSLATE_NOOP("qlm::Tower", "south-west"), {0, kRows - 1}},
}};

// The four towers, in the setup dialog's order (that of kTowers).
enum class Corner : std::uint8_t { NorthWest, NorthEast, SouthEast, SouthWest };

constexpr const Tower& TowerAt(Corner corner) { return kTowers[static_cast<std::size_t>(corner)]; }
// The corner of a tower by its place in kTowers (the setup dialog's order); none for
// a place that holds no tower.
constexpr std::optional<Corner> CornerAt(int index) {
  if (index < 0 || index >= static_cast<int>(kTowers.size())) return std::nullopt;
  return static_cast<Corner>(index);
}

// The tower's name and where it lies, in the language spoken.
inline QString ShownName(const Tower& tower) { return QCoreApplication::translate("qlm::Tower", tower.Name); }
inline QString ShownDirection(const Tower& tower) { return QCoreApplication::translate("qlm::Tower", tower.Direction); }

constexpr bool IsTower(int col, int row) { return (col == 0 || col == kColumns - 1) && (row == 0 || row == kRows - 1); }
constexpr bool IsTreasureChamber(int col, int row) {
  return col == kTreasureChamber.Col && row == kTreasureChamber.Row;
}

}  // namespace qlm
