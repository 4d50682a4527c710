// One move of the adventurer, and the turn clock that ends the adventure at sunset.

#include "adventure/Adventure.h"
#include "game/LogBox.h"
#include "game/TextAndSums.h"

namespace qlm {

void Adventure::buttmove_Click(int index) {
  if (!Running() || index < 0 || index > 3 || !controls_.buttmove[index].Enabled) return;

  // Leaving the chamber lets the Dragon settle again.
  board_.Previous() = board_.Current();
  if (board_.Previous().Kind == SquareKind::TreasureChamber) ResetDragon();
  const int k = board_.Current().Col;
  const int l = board_.Current().Row;
  // An arrow that the walls would not allow was opened by the Opening spell.
  const bool throughWall = !board_.WayOpen(board_.Current(), index);

  switch (index) {
    case North:
      board_.Current() = board_.At(k, l - 1);
      AddLog(RTB, tr("NORTH"));
      break;
    case East:
      board_.Current() = board_.At(k + 1, l);
      AddLog(RTB, tr("EAST"));
      break;
    case South:
      board_.Current() = board_.At(k, l + 1);
      AddLog(RTB, tr("SOUTH"));
      break;
    default:
      board_.Current() = board_.At(k - 1, l);
      AddLog(RTB, tr("WEST"));
      break;
  }
  // The wall stays passable for him both ways from now on.
  if (throughWall) {
    board_.WalkedThrough(k, l, index, board_.Current());
  }

  // A first entry deals the room's layout; both squares are drawn again.
  ProcessRoom(index);
  PaintRoom(board_.Previous().Col, board_.Previous().Row);
  PaintRoom(board_.Current().Col, board_.Current().Row);
  MarkPosition();
  SetArrowButtons();

  ArriveOnSquare(Arrival::Step);
}

void Adventure::ArriveOnSquare(Arrival how) {
  // What the square is is settled here, on entry: an escape during the room event may
  // move the adventurer back to where he came from.
  const SquareKind kind = board_.Current().Kind;
  record_.entries.push_back({board_.Current().Col, board_.Current().Row, record_.turns});
  if (kind == SquareKind::Tower) AddLog(RTB, tr("Tower room"));
  // A step costs a turn; an escape does not.
  if (how == Arrival::Step) {
    ModifyTurns(1);
    if (!Running()) return;
  }

  // Then the square acts: a tower offers the way out, an ordinary room entered by a
  // step rolls its event, the chamber is plundered.
  if (kind == SquareKind::Tower && turns_.Value() != turns_.Min()) {
    if (face_.MsgBox(tr("Do you want to exit Dungeon?"), MsgButtons::YesNo, tr("Tower")) == MsgAnswer::Yes) {
      EndGame();
      return;
    }
  }
  if (how == Arrival::Step && board_.Current().Eventful) {
    DrawRoomCard();
    return;
  }
  if (kind == SquareKind::TreasureChamber && Running()) {
    AddLog(RTB, tr("Treasure Chamber!"));
    record_.chamberReached = true;
    Loot();
  }
}

void Adventure::ModifyTurns(int incr) {
  if (closed_) return;
  turns_.Spend(incr);
  record_.turns += incr;

  if (turns_.Sunset()) {
    sunset_ = true;
    if (board_.Current().Kind == SquareKind::Tower) {
      EndGame();
    } else {
      AddLog(RTB, tr("The sun is setting..."));
      record_.ending = RunRecord::Ending::Sunset;
      GameOver(tr("Night falls...\nSo do you."));
    }
  }
}

}  // namespace qlm
