// The player's own actions in a room: searching it, drinking the potion and
// casting the Healing or Opening spell.

#include "adventure/Adventure.h"
#include "game/Catalogue.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::buttsearch_Click() {
  if (!Running() || !controls_.buttsearch.Enabled) return;

  // A search costs a turn, in every room.
  ModifyTurns(1);
  if (!Running()) return;

  // In the Treasure Chamber a search is a plunder.
  if (board_.Current().Kind == SquareKind::TreasureChamber) {
    Loot();
    return;
  }

  AddLog(RTB, tr("I searched the room."));
  controls_.buttsearch.Enabled = false;
  const catalogue::Odds& found = catalogue::Pick(catalogue::kRoomSearch, RandomRange(0, catalogue::kRoomSearchLast));
  if (found.what == catalogue::Draw::Nothing) {
    AddLog(RTB, tr("Nothing!"));
  } else {
    PlayDrawn(found);
  }
}

// What a search sets off when it finds more than it bargained for.
void Adventure::SearchRoomTrap() {
  PlayDrawn(catalogue::Pick(catalogue::kSearchTraps, RandomRange(0, catalogue::kSearchTrapLast)));
}

void Adventure::buttpotion_Click() {
  if (!Running() || !controls_.buttpotion.Visible) return;
  //: %1 is the life points left, %2 the most there can be.
  const QString question =
      tr("You have %1/%2 LP.\nAre you sure you want to drink the potion?").arg(life_.Points()).arg(Shared.MaxLife);
  if (face_.MsgBox(question, MsgButtons::YesNo, tr("Potion")) != MsgAnswer::Yes) return;

  AddLog(RTB, tr("I tried the potion."));
  const int r = D12();
  if (r <= 4) {
    Heal(r);
  } else if (r == 5) {
    AddLog(RTB, tr("Weak poison!"));
    SetDamage(2, Harm::Of(Harm::By::Potion));
  } else if (r == 6) {
    const int damage = life_.Points() / 2;
    AddLog(RTB, tr("Strong poison!"));
    SetDamage(damage, Harm::Of(Harm::By::Potion));
  } else if (r == 7) {
    AddLog(RTB, tr("Deadly poison!"));
    record_.ending = RunRecord::Ending::Killed;
    record_.killedBy = Harm::Of(Harm::By::Potion);
    GameOver(tr("Deadly poison!"));
  } else {
    AddLog(RTB, tr("Bliahh!"));
  }
  // The potion is gone, whatever it did.
  if (Running()) controls_.buttpotion.Visible = false;
}

void Adventure::butthealopen_Click() {
  if (!Running() || !controls_.butthealopen.Visible) return;

  if (Shared.Spell == Spell::Healing) {
    //: %1 is the life points left, %2 the most there can be.
    const QString question = tr("You have %1/%2 LP.\nAre you sure you want to use the Healing spell?")
                                 .arg(life_.Points())
                                 .arg(Shared.MaxLife);
    if (face_.MsgBox(question, MsgButtons::YesNo, TitleOf(Spell::Healing)) != MsgAnswer::Yes) return;
    AddLog(RTB, tr("I used the Healing spell."));
    record_.spellsCast.push_back(Spell::Healing);
    Heal(6);
    controls_.butthealopen.Visible = false;
    return;
  }

  // The Opening spell: a secret way out of any room but a tower.
  const QString title = TitleOf(Spell::Opening);
  if (board_.Current().Kind == SquareKind::Tower) {
    face_.MsgBox(tr("You cannot use the Opening spell in a Tower room."), MsgButtons::OKOnly, title);
    return;
  }
  //: %n is how many times the spell can still be cast (2 or 1).
  const QString question =
      tr("Are you sure you want to use the Opening spell? You have %n  left.", nullptr, life_.OpeningLeft());
  if (face_.MsgBox(question, MsgButtons::YesNo, title) != MsgAnswer::Yes) return;
  AddLog(RTB, tr("I used the Opening spell."));
  record_.spellsCast.push_back(Spell::Opening);
  const RoomCell& here = board_.Current();
  controls_.buttmove[North].Enabled = here.Row > 0;
  controls_.buttmove[East].Enabled = here.Col < 10;
  controls_.buttmove[South].Enabled = here.Row < 12;
  controls_.buttmove[West].Enabled = here.Col > 0;
  life_.UseOpening();
  if (life_.OpeningLeft() == 0) controls_.butthealopen.Visible = false;
}

}  // namespace qlm
