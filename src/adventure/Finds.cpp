// Small finds in a room: gold, a potion, healing, and the torch that goes out.

#include "adventure/Adventure.h"
#include "game/Dice.h"
#include "game/LogBox.h"
#include "game/TextAndSums.h"

namespace qlm {

// Each find is first passed to Told, and it goes ahead only when Told returns true and the
// adventure is still running.
void Adventure::FindGold(int quant) {
  if (!Told({RoomEvent::What::FindGold, {}, {}, quant})) return;
  if (!Running()) return;
  //: %1 is the gold, in plain digits (10 to 250).
  AddLog(RTB, tr("I found treasure worth %1 GP.").arg(quant));
  // The amount is kept in the run record before SetGold adds it to the gold carried and refreshes
  // the gold caption.
  record_.goldFound.push_back(quant);
  SetGold(quant);
}

void Adventure::FindPotion() {
  if (!Told({RoomEvent::What::FindPotion})) return;
  if (!Running()) return;

  // Only one potion can be carried.
  if (controls_.buttpotion.Visible) {
    AddLog(RTB, tr("I came across a vial containing a mysterious potion... But since I already had one, I left it "
                   "there."));
    return;
  }
  AddLog(RTB, tr("I came across a vial containing a mysterious potion..."));
  // The visible potion button is the only mark that a potion is carried; it is what the check
  // above tests.
  controls_.buttpotion.Visible = true;
}

void Adventure::Heal(int lf) {
  if (!Running()) return;
  // The log reports the amount that life_.Heal returns, which can be less than the amount asked
  // for.
  lf = life_.Heal(lf, Shared.MaxLife);
  AddLog(RTB, tr("I healed %n LP.", nullptr, lf));
  ShowLife();
}

void Adventure::Torch() {
  if (!Told({RoomEvent::What::Torch})) return;
  if (!Running()) return;
  const QString title = tr("Torch goes out");
  const QString relight = tr("You try to relight the torch.");
  face_.MsgBox(tr("Your torch goes out!"), MsgButtons::OKOnly, title);
  AddLog(RTB, tr("My torch went out."));
  face_.MsgBox(relight, MsgButtons::OKOnly, title);
  TryUntilSunset(Shared.Luck, tr("I managed to relight the torch."),
                 tr("I failed to relight the torch, loosing precious time!"), relight, title);
}

void Adventure::TryUntilSunset(int attribute, const QString& success, const QString& failure, const QString& prompt,
                               const QString& title) {
  // Each pass rolls a D12 and succeeds when the roll is at most the attribute. For example, with
  // Luck 7, rolls of 8 to 12 fail. Each failure costs one turn, so the loop ends either on a
  // success or when ModifyTurns brings sunset.
  for (;;) {
    if (D12() <= attribute) {
      AddLog(RTB, success);
      return;
    }
    AddLog(RTB, failure);
    ModifyTurns(1);
    if (!Running()) return;
    // The player is shown the prompt again before each new roll.
    face_.MsgBox(prompt, MsgButtons::OKOnly, title);
  }
}

}  // namespace qlm
