#pragma once
// The state of a window's controls, as the rules see them: in this game that state is
// game state (the adventurer carries a potion exactly while buttpotion is visible).

#include <QString>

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

}  // namespace qlm
