// Meetings that happen in the encounter window: the adventure hands the encounter
// what it starts with (its title, first lines, buttons and picture), shows it and
// takes over again with how it ended.

#include "adventure/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Catalogue.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

EncounterEnd Adventure::Meet(const EncounterStart& start) {
  Encounter& encounter = face_.EncounterWindow();
  encounterNamedIn_ = &encounter;
  encounter.Begin(*this, start);
  return face_.ShowEncounter();
}

namespace {

// The picture an event shows as it begins; empty for one that shows none.
QString PictureOf(EventKind kind) { return QLatin1String(catalogue::IdOf(catalogue::RowOf(kind).picture)); }

}  // namespace

void Adventure::ShortEvent(EventKind cause, int dam) {
  if (!Told({RoomEvent::What::ShortEvent, {}, cause, dam})) return;
  if (!Running()) return;
  EncounterStart start(cause, ShownName(cause));

  const bool stranger = cause == EventKind::Adv1 || cause == EventKind::Adv2;
  if (cause == EventKind::VampireBats) {
    AddLog(RTB, tr("I was attacked by a swarm of vampire bats!"));
    start.lines << tr("You are attacked by a swarm of vampire bats!");
  } else if (cause == EventKind::Snakes) {
    AddLog(RTB, tr("The room was full of snakes!"));
    start.lines << tr("The room is full of snakes!");
  } else if (cause == EventKind::MutantCentipede) {
    AddLog(RTB, tr("I was attacked by a Mutant Centipede!"));
    start.lines << tr("You are attacked by a Mutant Centipede!");
  } else if (stranger) {
    // The stranger's clip is played by the window itself.
    // The stranger is a woman to a man and a man to a woman (as the clip shows).
    const bool male = Shared.Sex == Sex::Male;
    AddLog(RTB,
           male ? tr("I encountered another wandering adventurer.", "the adventurer is a man, the stranger a woman")
                : tr("I encountered another wandering adventurer.", "the adventurer is a woman, the stranger a man"));
    start.lines << (male ? tr("You encounter another wandering adventurer.",
                              "the adventurer is a man, the stranger a woman")
                         : tr("You encounter another wandering adventurer.",
                              "the adventurer is a woman, the stranger a man"));
    start.buttons.whatever = true;
  }
  start.picture = PictureOf(cause);

  start.buttons.goOn = true;
  if (dam > 0) {
    start.lines << tr("You loose %n LP.", nullptr, dam);
  } else if (!stranger) {
    start.lines << tr("You are not harmed.");
  }
  Meet(start);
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

  record_.fights.push_back({kind, sneak});
  EncounterStart start(kind, sneak ? tr("%1 sneak attack").arg(enname) : enname);
  if (sneak) {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    start.lines << tr("You are sneak attacked by %1! It slashes you!").arg(aName);
    start.lines << (damage <= 0 ? tr("You are not harmed.") : tr("You loose %n LP.", nullptr, damage));
  } else if (spider) {
    start.lines << tr("You are attacked by a Giant Spider!");
  } else {
    //: %1 is the monster, indefinite, as the subject ("an Orc").
    start.lines << tr("You are confronted by %1!").arg(aName);
  }
  start.buttons.fight = true;
  start.buttons.escape = true;
  start.buttons.waitAndSee = !sneak && !spider;
  if (spider) start.picture = PictureOf(kind);
  if (Meet(start) == EncounterEnd::Escaped && Running()) ProceedEscape();
}

void Adventure::Crypt(EventKind crypt) {
  if (!Told({RoomEvent::What::Crypt, {}, crypt})) return;
  if (!Running()) return;
  // "a Chest"
  const QString aKind = ShownName(crypt, NameForm::AObject);
  //: %1 is the crypt, indefinite, as the object ("a Chest").
  AddLog(RTB, tr("I found %1.").arg(aKind));
  EncounterStart start(crypt, ShownName(crypt));
  //: %1 is the crypt, indefinite, as the object ("a Chest").
  start.lines << tr("You find %1.").arg(aKind);
  start.picture = PictureOf(crypt);
  start.buttons.search = true;
  start.buttons.goOn = true;
  // A sarcophagus can hold a skeleton that the adventurer runs from.
  if (Meet(start) == EncounterEnd::Escaped && Running()) ProceedEscape();
}

void Adventure::Corps() {
  if (!Told({RoomEvent::What::Corps})) return;
  if (!Running()) return;
  AddLog(RTB, tr("I found the corps of a dead adventurer."));
  EncounterStart start(EventKind::Corps, ShownName(EventKind::Corps));
  start.lines << tr("You find the corps of a dead adventurer.");
  start.picture = PictureOf(EventKind::Corps);
  start.buttons.search = true;
  start.buttons.goOn = true;
  Meet(start);
}

// After a successful escape the adventurer is back on the square he came from.
void Adventure::ProceedEscape() {
  std::swap(board_.Current(), board_.Previous());
  PaintRoom(board_.Previous().Col, board_.Previous().Row);
  PaintRoom(board_.Current().Col, board_.Current().Row);
  MarkPosition();
  SetArrowButtons();

  ArriveOnSquare(Arrival::Escape);
}

}  // namespace qlm
