// The Treasure Chamber: every plunder draws a Dragon card. A sleeping Dragon lets
// the adventurer take a treasure card's worth of gold; a waking one takes it all.

#include "adventure/Adventure.h"
#include "game/Dice.h"
#include "game/GoldText.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::Loot() {
  if (!Told({RoomEvent::What::Loot})) return;
  if (!Running()) return;

  // Draw a Dragon card. The waking card renews the deck, so an undrawn card is always left.
  const DragonCard& dragon = decks_.DrawDragon();

  if (dragon.Sleeping) {
    // Fewer plunders fit into one adventure than there are treasure cards.
    const int gold = decks_.DrawTreasure().Value;
    //: %1 is the gold, grouped by thousands as the locale does.
    AddLog(RTB, tr("The Dragon was sleeping... I plundered treasure worth %1 GP.").arg(GoldText(gold)));
    record_.plundered.push_back(gold);
    SetGold(gold);
    return;
  }

  // The Dragon wakes. Its fire is rolled now and burns once its window is closed.
  const int damage = D12();
  AddLog(RTB, tr("The Dragon woke up! I dropped all my gold."));
  ++record_.dragonWakings;
  SetGold(-life_.Gold());
  ResetDragon();
  ResetCounters();
  ModifyTurns(-1);
  controls_.buttsearch.Enabled = false;
  face_.ShowDragon();
  SetDamage(damage, Harm::Of(Harm::By::Dragon));
}

}  // namespace qlm
