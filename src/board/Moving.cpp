// One move of the adventurer, and the turn clock that ends the adventure at sunset.

#include "board/Adventure.h"
#include "game/Mylib.h"

namespace qlm {

void Adventure::buttmove_Click(int index) {
  if (!Running() || index < 0 || index > 3 || !buttmove[index].Enabled) return;

  // Leaving the chamber lets the Dragon settle again.
  PreviousRoom = g.CurrentRoom;
  if (PreviousRoom.Kind == QLatin1String("treasure")) ResetDragon();
  const int k = g.CurrentRoom.Col;
  const int l = g.CurrentRoom.Row;
  // An arrow that the walls would not allow was opened by the Opening spell.
  const bool throughWall = !WayOpen(g.CurrentRoom, index);

  switch (index) {
    case North:
      g.CurrentRoom = Board[k][l - 1];
      AddLog(RTB, QStringLiteral("NORTH"));
      break;
    case East:
      g.CurrentRoom = Board[k + 1][l];
      AddLog(RTB, QStringLiteral("EAST"));
      break;
    case South:
      g.CurrentRoom = Board[k][l + 1];
      AddLog(RTB, QStringLiteral("SOUTH"));
      break;
    default:
      g.CurrentRoom = Board[k - 1][l];
      AddLog(RTB, QStringLiteral("WEST"));
      break;
  }
  // The wall stays passable for him both ways from now on.
  if (throughWall) {
    spellWays_[k][l][index] = true;
    spellWays_[g.CurrentRoom.Col][g.CurrentRoom.Row][(index + 2) % 4] = true;
  }

  // A first entry deals the room's layout; both squares are drawn again.
  ProcessRoom(index);
  PaintRoom(PreviousRoom.Col, PreviousRoom.Row);
  PaintRoom(g.CurrentRoom.Col, g.CurrentRoom.Row);
  MarkPosition();
  SetArrowButtons();

  // The step costs a turn. What the square is is settled here, on entry:
  // an escape during the room event may move the adventurer back to where he came from.
  const bool tower = g.CurrentRoom.Kind == QLatin1String("tower");
  const bool chamber = g.CurrentRoom.Kind == QLatin1String("treasure");
  if (tower) AddLog(RTB, QStringLiteral("Tower room"));
  ModifyTurns(1);
  if (!Running()) return;

  // Then the square acts: a tower offers the way out, an ordinary room rolls its
  // event, the chamber is plundered.
  if (turns.Value != turns.Min && tower) {
    if (face_.MsgBox(QStringLiteral("Do you want to exit Dungeon?"), MsgButtons::YesNo, QStringLiteral("Tower")) ==
        MsgAnswer::Yes) {
      EndGame();
      return;
    }
  }
  if (g.CurrentRoom.Eventful) {
    DrawRoomCard();
    return;
  }
  if (chamber) {
    AddLog(RTB, QStringLiteral("Treasure Chamber!"));
    Loot();
  }
}

void Adventure::ModifyTurns(int incr) {
  if (closed_) return;
  const int turnsLeft = turns.Max - turns.Value;
  incr = MinInt(incr, turnsLeft);
  turns.Value += incr;
  if (turns.Value < turns.Min) turns.Value = turns.Min;

  if (turns.Value == turns.Max) {
    // Sunset.
    g.GameEnded = true;
    if (g.CurrentRoom.Kind == QLatin1String("tower")) {
      EndGame();
    } else {
      AddLog(RTB, QStringLiteral("The sun is setting..."));
      GameOver(QStringLiteral("Night falls...\nSo do you."));
    }
  }
}

}  // namespace qlm
