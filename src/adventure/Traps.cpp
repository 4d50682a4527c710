// Traps: sprung by a room card or found by searching an empty room.

#include "adventure/Adventure.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::Trap(TrapKind trap) {
  if (!Told({RoomEvent::What::Trap, trap})) return;
  if (!Running()) return;
  const QString kind = ShownName(trap);
  AddLog(RTB, tr("THE ROOM WAS TRAPPED!"));
  if (Shared.Spell == Spell::Warning) {
    AddLog(RTB, tr("Using the Warning Spell, I avoided the trap."));
    record_.spellsCast.push_back(Spell::Warning);
    return;
  }
  //: An alarm; %1 is the trap's name in capitals ("TRAPDOOR!").
  AddLog(RTB, tr("%1!").arg(kind.toUpper()));

  if (trap == TrapKind::Trapdoor) {
    if (Shared.Ability < D12()) {
      ClimbOutOfTrapdoor(kind);
    } else {
      AddLog(RTB, tr("I managed to avoid the trap."));
    }
  } else if (trap == TrapKind::CaveIn) {
    if (D6() == 1) {
      record_.ending = RunRecord::Ending::Killed;
      record_.killedBy = Harm::Of(trap);
      GameOver(tr("You are killed in the Cave-In."));
    } else {
      SetDamage(D6(), Harm::Of(trap));
    }
  } else if (trap == TrapKind::CrossfireTrap) {
    SetDamage(D12() - Shared.Toughness, Harm::Of(trap));
  } else if (trap == TrapKind::PoisonousGas) {
    SetDamage(D6() - 3, Harm::Of(trap));
    if (!Running()) return;
    const int lost = D6() - 3;
    if (lost > 0) {
      AddLog(RTB, tr("I lost precious time."));
      ModifyTurns(lost);
    }
  } else if (trap == TrapKind::Explosion) {
    SetDamage(4, Harm::Of(trap));
    if (!Running()) return;
    AddLog(RTB, tr("I lost precious time."));
    ModifyTurns(1);
  }
}

// The floor gave way: the fall hurts, then the adventurer climbs until he is out
// (with a rope at once) or the sun sets.
void Adventure::ClimbOutOfTrapdoor(const QString& kind) {
  AddLog(RTB, tr("The opening swallowed me!"));
  SetDamage(D6(), Harm::Of(TrapKind::Trapdoor));
  if (!Running()) return;

  const QString climb = tr("You try to climb up...");
  face_.MsgBox(climb, MsgButtons::OKOnly, kind);
  if (controls_.imgrope.Visible) {
    AddLog(RTB, tr("I managed to climb up using my rope."));
    return;
  }
  TryUntilSunset(Shared.Ability, tr("I managed to climb up."), tr("I failed to climb up, loosing precious time!"),
                 climb, kind);
}

}  // namespace qlm
