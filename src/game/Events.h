#pragma once
// The kinds of event met in the encounter window, and the traps of a room, with the name
// the game shows and logs for each.

#include <QString>

#include <cstdint>

namespace qlm {

enum class EventKind : std::uint8_t {
  None,
  // Monsters that are fought.
  FemaleOrc,
  Orc,
  UndeadWarrior,
  CaveTroll,
  CursedChampion,
  GiantSpider,
  // Short events: swarms, the centipede, another wandering adventurer (two kinds).
  VampireBats,
  Snakes,
  MutantCentipede,
  Adv1,
  Adv2,
  // What is searched: crypts and the corpse; and the skeleton a sarcophagus may hold.
  Sarcophage,
  Chest,
  Corps,
  Skeleton,
};

// "Female Orc", "Orc", ..., "Adv1", "Sarcophage", "Corps", "Skeleton"; empty for none.
// The name the rules compare and the clips and tables go by, the same in every language.
QString NameOf(EventKind kind);

// How a name stands in a sentence of the language spoken. English writes the bare name
// for the definite forms ("the %1" stands in the sentence) and "a"/"an" with it for the
// indefinite ones; other languages need the article, case and gender the sentence
// wants. A sentence's translator's comment says which form its argument takes.
enum class NameForm : std::uint8_t {
  Caption,  // alone, as the encounter window's title: "Orc"
  SubjectStart,  // "The %1 attacks back.": "Orc"
  Subject,  // "As you try to escape, the %1 slashes you": "Orc"
  Object,  // "I attacked the %1.": "Orc"
  ASubject,  // "I was confronted by %1!": "an Orc"
  AObject,  // "I found %1.": "a Chest"
};

// The name shown, in the language spoken: the encounter window's title for every kind
// ("Encounter" for another adventurer), the other forms for the monsters fought (the
// indefinite object for the crypts). Empty where a kind has no such form.
QString ShownName(EventKind kind, NameForm form = NameForm::Caption);

// The traps of a room.
enum class TrapKind : std::uint8_t { Trapdoor, CaveIn, CrossfireTrap, PoisonousGas, Explosion };

// "Trapdoor", "Cave-In", "Crossfire Trap", "Poisonous Gas", "Explosion": the rules' name.
QString NameOf(TrapKind kind);
// The same, in the language spoken.
QString ShownName(TrapKind kind);

}  // namespace qlm
