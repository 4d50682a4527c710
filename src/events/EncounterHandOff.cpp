// Meetings that happen in the encounter window: the main window prepares the
// window (its title, first lines, buttons and picture), shows it and takes over
// again when the player leaves it with Go on.

#include "board/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Catalogue.h"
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

namespace {

// The picture an event shows as it begins; empty for one that shows none.
QString PictureOf(EventKind kind) { return QLatin1String(catalogue::IdOf(catalogue::RowOf(kind).picture)); }

}  // namespace

void Adventure::ShortEvent(EventKind cause, int dam) {
  if (!Told({RoomEvent::What::ShortEvent, {}, cause, dam})) return;
  if (!Running()) return;
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = cause;
  encounter.Caption = ShownName(cause);

  const bool stranger = cause == EventKind::Adv1 || cause == EventKind::Adv2;
  if (cause == EventKind::VampireBats) {
    AddLog(RTB, tr("I was attacked by a swarm of vampire bats!"));
    AddLog(encounter.rtb2, tr("You are attacked by a swarm of vampire bats!"));
  } else if (cause == EventKind::Snakes) {
    AddLog(RTB, tr("The room was full of snakes!"));
    AddLog(encounter.rtb2, tr("The room is full of snakes!"));
  } else if (cause == EventKind::MutantCentipede) {
    AddLog(RTB, tr("I was attacked by a Mutant Centipede!"));
    AddLog(encounter.rtb2, tr("You are attacked by a Mutant Centipede!"));
  } else if (stranger) {
    // The stranger's clip is played by the window itself.
    // The stranger is a woman to a man and a man to a woman (as the clip shows).
    const bool male = Shared.Sex == Sex::Male;
    AddLog(RTB,
           male ? tr("I encountered another wandering adventurer.", "the adventurer is a man, the stranger a woman")
                : tr("I encountered another wandering adventurer.", "the adventurer is a woman, the stranger a man"));
    AddLog(encounter.rtb2,
           male ? tr("You encounter another wandering adventurer.", "the adventurer is a man, the stranger a woman")
                : tr("You encounter another wandering adventurer.", "the adventurer is a woman, the stranger a man"));
    encounter.buttsex.Visible = true;
  }
  const QString picture = PictureOf(cause);
  if (!picture.isEmpty()) GetJPG(picture);

  encounter.buttcont.Visible = true;
  if (dam > 0) {
    AddLog(encounter.rtb2, tr("You loose %n LP.", nullptr, dam));
  } else if (!stranger) {
    AddLog(encounter.rtb2, tr("You are not harmed."));
  }
  face_.ShowEncounter();
  if (!stranger) SetDamage(dam, Harm::Of(Harm::By::Swarm, cause));
}

void Adventure::Enemy(EventKind kind, bool sneak) {
  if (!Told({RoomEvent::What::Enemy, {}, kind, 0, sneak})) return;
  if (!Running()) return;
  const QString enname = ShownName(kind);
  // "an Orc", "a Cave Troll"
  const QString aName = ShownName(kind, NameForm::ASubject);
  const bool spider = kind == EventKind::GiantSpider;
  if (spider) {
    AddLog(RTB, tr("I was attacked by a Giant Spider!"));
  } else if (sneak) {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    AddLog(RTB, tr("I was sneak attacked by %1!").arg(aName));
  } else {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    AddLog(RTB, tr("I was confronted by %1!").arg(aName));
  }

  // The Blinding spell defeats one enemy without a fight.
  if (Shared.Spell == Spell::Blinding) {
    //: The encounter's title after a sneak attack; %1 is the monster's name as a title.
    const QString subject = sneak ? tr("%1 sneak attack").arg(enname) : enname;
    //: %1 is the monster's name as a title, or the sneak attack's title.
    if (face_.MsgBox(tr("%1! Do you want to use the Blinding spell?").arg(subject), MsgButtons::YesNo,
                     tr("%1!").arg(subject)) == MsgAnswer::Yes) {
      //: %1 is the monster, definite, as the object.
      AddLog(RTB, tr("Using the Blinding spell, I defeated the %1.").arg(ShownName(kind, NameForm::Object)));
      record_.spellsCast.push_back(Spell::Blinding);
      record_.fights.push_back({kind, sneak, 0, RunRecord::Fight::End::Blinded});
      Shared.Spell = Spell::None;
      controls_.LblSpell.Visible = false;
      return;
    }
  }

  int damage = 0;
  if (sneak) {
    damage = D12() - Shared.Luck;
    AddLog(RTB, tr("It slashed me!"));
    SetDamage(damage, Harm::Of(Harm::By::SneakAttack, kind));
    if (!Running()) return;
  }

  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = kind;
  record_.fights.push_back({kind, sneak});
  encounter.Caption = sneak ? tr("%1 sneak attack").arg(enname) : enname;
  if (sneak) {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    AddLog(encounter.rtb2, tr("You are sneak attacked by %1! It slashes you!").arg(aName));
    AddLog(encounter.rtb2, damage <= 0 ? tr("You are not harmed.") : tr("You loose %n LP.", nullptr, damage));
  } else if (spider) {
    AddLog(encounter.rtb2, tr("You are attacked by a Giant Spider!"));
  } else {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    AddLog(encounter.rtb2, tr("You are confronted by %1!").arg(aName));
  }
  encounter.buttfight.Visible = true;
  encounter.buttescape.Visible = true;
  encounter.buttwnsee.Visible = !sneak;
  if (spider) {
    encounter.buttwnsee.Visible = false;
    GetJPG(PictureOf(kind));
  }
  face_.ShowEncounter();
  if (Running() && Shared.EscapeGranted) ProceedEscape();
}

void Adventure::Crypt(EventKind crypt) {
  if (!Told({RoomEvent::What::Crypt, {}, crypt})) return;
  if (!Running()) return;
  // "a Chest"
  const QString aKind = ShownName(crypt, NameForm::AObject);
  //: %1 is the crypt, indefinite, as the object ("a Chest").
  AddLog(RTB, tr("I found %1.").arg(aKind));
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = crypt;
  encounter.Caption = ShownName(crypt);
  //: %1 is the crypt, indefinite, as the object ("a Chest").
  AddLog(encounter.rtb2, tr("You find %1.").arg(aKind));
  GetJPG(PictureOf(crypt));
  encounter.buttsearch.Visible = true;
  encounter.buttcont.Visible = true;
  face_.ShowEncounter();
  // A sarcophagus can hold a skeleton that the adventurer runs from.
  if (Running() && Shared.EscapeGranted) ProceedEscape();
}

void Adventure::Corps() {
  if (!Told({RoomEvent::What::Corps})) return;
  if (!Running()) return;
  AddLog(RTB, tr("I found the corps of a dead adventurer."));
  ResetEvent();
  Encounter& encounter = face_.EncounterWindow();
  Shared.EventKind = EventKind::Corps;
  GetJPG(PictureOf(EventKind::Corps));
  encounter.Caption = ShownName(EventKind::Corps);
  AddLog(encounter.rtb2, tr("You find the corps of a dead adventurer."));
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
