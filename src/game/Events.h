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
QString NameOf(EventKind kind);

// The traps of a room.
enum class TrapKind : std::uint8_t { Trapdoor, CaveIn, CrossfireTrap, PoisonousGas, Explosion };

// "Trapdoor", "Cave-In", "Crossfire Trap", "Poisonous Gas", "Explosion".
QString NameOf(TrapKind kind);

}  // namespace qlm
