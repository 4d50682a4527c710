// Every loss of life points and every change of the gold carried passes through here.

#include "adventure/Adventure.h"
#include "game/GoldText.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::SetDamage(int damage, const Harm& harm) {
  if (!Running()) return;
  if (damage < 0) damage = 0;
  record_.damages.push_back({damage, harm});
  life_.Lose(damage);
  if (damage > 0) {
    AddLog(RTB, tr("I lost %n LP.", nullptr, damage));
  } else {
    AddLog(RTB, tr("I was not harmed."));
  }
  ShowLife();
  if (life_.Dead()) {
    record_.ending = RunRecord::Ending::Killed;
    record_.killedBy = harm;
    GameOver(tr("You die..."));
  }
}

void Adventure::SetGold(std::int32_t gld) {
  life_.AddGold(gld);
  controls_.LblGold.Caption = GoldText(life_.Gold());
}

}  // namespace qlm
