// Meetings that happen in the encounter window: the main window prepares the
// window (its title, first lines, buttons and picture), shows it and takes over
// again when the player leaves it with Go on.

#include "board/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::ResetEvent() {
  Encounter& encounter = face_.EncounterWindow();
  encounter.SetMainWindow(this);
  encounterNamedIn_ = &encounter;
  encounter.ResetEvent();
}

void Adventure::GetJPG(const QString& id) { face_.EncounterWindow().GetJPG(id); }

void Adventure::ShortEvent(EventKind cause, int dam) {
  if (!Told({RoomEvent::What::ShortEvent, {}, cause, dam})) return;
  if (!Running()) return;
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = cause;
  encounter.Caption = NameOf(cause);

  const bool stranger = cause == EventKind::Adv1 || cause == EventKind::Adv2;
  QString picture;
  if (cause == EventKind::VampireBats) {
    AddLog(RTB, QStringLiteral("I was attacked by a swarm of vampire bats!"));
    AddLog(encounter.rtb2, QStringLiteral("You are attacked by a swarm of vampire bats!"));
    picture = QStringLiteral("BATS");
  } else if (cause == EventKind::Snakes) {
    AddLog(RTB, QStringLiteral("The room was full of snakes!"));
    AddLog(encounter.rtb2, QStringLiteral("The room is full of snakes!"));
    picture = QStringLiteral("SNAKES");
  } else if (cause == EventKind::MutantCentipede) {
    AddLog(RTB, QStringLiteral("I was attacked by a Mutant Centipede!"));
    AddLog(encounter.rtb2, QStringLiteral("You are attacked by a Mutant Centipede!"));
    picture = QStringLiteral("CENTIPEDE");
  } else if (stranger) {
    // The stranger's clip is played by the window itself.
    encounter.Caption = QStringLiteral("Encounter");
    AddLog(RTB, QStringLiteral("I encountered another wandering adventurer."));
    AddLog(encounter.rtb2, QStringLiteral("You encounter another wandering adventurer."));
    encounter.buttsex.Visible = true;
  }
  if (!picture.isEmpty()) GetJPG(picture);

  encounter.buttcont.Visible = true;
  if (dam > 0) {
    AddLog(encounter.rtb2, QStringLiteral("You loose ") + QString::number(dam) + QStringLiteral(" LP."));
  } else if (!stranger) {
    AddLog(encounter.rtb2, QStringLiteral("You are not harmed."));
  }
  face_.ShowEncounter();
  if (!stranger) SetDamage(dam);
}

void Adventure::Enemy(EventKind kind, bool sneak) {
  if (!Told({RoomEvent::What::Enemy, {}, kind, 0, sneak})) return;
  if (!Running()) return;
  const QString enname = NameOf(kind);
  static const QString kVowels = QStringLiteral("AEOIUY");
  const QString namePart =
      (!enname.isEmpty() && kVowels.contains(enname.at(0).toUpper()) ? QStringLiteral("n ") : QStringLiteral(" ")) +
      enname;
  const bool spider = kind == EventKind::GiantSpider;
  const QString verb = spider  ? QStringLiteral("attacked")
                       : sneak ? QStringLiteral("sneak attacked")
                               : QStringLiteral("confronted");
  AddLog(RTB, QStringLiteral("I was ") + verb + QStringLiteral(" by a") + namePart + QStringLiteral("!"));

  // The Blinding spell defeats one enemy without a fight.
  if (Shared.Spell == Spell::Blinding) {
    const QString subject = sneak ? enname + QStringLiteral(" sneak attack") : enname;
    if (face_.MsgBox(subject + QStringLiteral("! Do you want to use the Blinding spell?"), MsgButtons::YesNo,
                     subject + QStringLiteral("!")) == MsgAnswer::Yes) {
      AddLog(RTB, QStringLiteral("Using the Blinding spell, I defeated the ") + enname + QStringLiteral("."));
      Shared.Spell = Spell::None;
      controls_.LblSpell.Visible = false;
      return;
    }
  }

  int damage = 0;
  if (sneak) {
    damage = D12() - Shared.Luck;
    AddLog(RTB, QStringLiteral("It slashed me!"));
    SetDamage(damage);
    if (!Running()) return;
  }

  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = kind;
  encounter.Caption = sneak ? enname + QStringLiteral(" sneak attack") : enname;
  if (sneak) {
    AddLog(encounter.rtb2,
           QStringLiteral("You are sneak attacked by a") + namePart + QStringLiteral("! It slashes you!"));
    AddLog(encounter.rtb2, damage <= 0
                               ? QStringLiteral("You are not harmed.")
                               : QStringLiteral("You loose ") + QString::number(damage) + QStringLiteral(" LP."));
  } else {
    AddLog(encounter.rtb2, QStringLiteral("You are ") +
                               (spider ? QStringLiteral("attacked") : QStringLiteral("confronted")) +
                               QStringLiteral(" by a") + namePart + QStringLiteral("!"));
  }
  encounter.buttfight.Visible = true;
  encounter.buttescape.Visible = true;
  encounter.buttwnsee.Visible = !sneak;
  if (spider) {
    encounter.buttwnsee.Visible = false;
    GetJPG(QStringLiteral("SPIDER"));
  }
  face_.ShowEncounter();
  if (Running() && Shared.EscapeGranted) ProceedEscape();
}

void Adventure::Crypt(EventKind crypt) {
  if (!Told({RoomEvent::What::Crypt, {}, crypt})) return;
  if (!Running()) return;
  const QString kind = NameOf(crypt);
  AddLog(RTB, QStringLiteral("I found a ") + kind + QStringLiteral("."));
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = crypt;
  encounter.Caption = kind;
  AddLog(encounter.rtb2, QStringLiteral("You find a ") + kind + QStringLiteral("."));
  GetJPG(crypt == EventKind::Sarcophage ? QStringLiteral("SARCOPHAGE") : QStringLiteral("CHEST"));
  encounter.buttsearch.Visible = true;
  encounter.buttcont.Visible = true;
  face_.ShowEncounter();
  // A sarcophagus can hold a skeleton that the adventurer runs from.
  if (Running() && Shared.EscapeGranted) ProceedEscape();
}

void Adventure::Corps() {
  if (!Told({RoomEvent::What::Corps})) return;
  if (!Running()) return;
  AddLog(RTB, QStringLiteral("I found the corps of a dead adventurer."));
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = EventKind::Corps;
  GetJPG(QStringLiteral("CORPS"));
  encounter.Caption = QStringLiteral("Corps");
  AddLog(encounter.rtb2, QStringLiteral("You find the corps of a dead adventurer."));
  encounter.buttsearch.Visible = true;
  encounter.buttcont.Visible = true;
  face_.ShowEncounter();
}

// After a successful escape the adventurer is back on the square he came from.
void Adventure::ProceedEscape() {
  std::swap(Shared.CurrentRoom, board_.Previous());
  PaintRoom(board_.Previous().Col, board_.Previous().Row);
  PaintRoom(Shared.CurrentRoom.Col, Shared.CurrentRoom.Row);
  MarkPosition();
  SetArrowButtons();

  ArriveOnSquare(Arrival::Escape);
  Shared.EscapeGranted = false;
}

}  // namespace qlm
