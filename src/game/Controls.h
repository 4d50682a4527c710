#pragma once
// The state of a window's controls, as the rules see them: in this game that state is
// game state (the adventurer carries a potion exactly while buttpotion is visible).

#include <QString>

#include <array>

namespace qlm {

struct ButtonState {
  bool Enabled = true;
  bool Visible = true;
  QString Caption;
};

struct LabelState {
  QString Caption;
  bool Visible = true;
};

// The main window's controls as the rules hold them.
struct MainWindowControls {
  std::array<ButtonState, 4> buttmove{};  // indexed by direction
  ButtonState buttsearch;
  ButtonState butthealopen;  // the spell button: healing or opening
  ButtonState buttpotion;  // visible while the adventurer carries a potion
  ButtonState imgrope;  // visible while he carries the rope
  LabelState LblName, LblSpell, LblAbility, LblToughness, LblLuck, LblLife, LblGold;
};

}  // namespace qlm
