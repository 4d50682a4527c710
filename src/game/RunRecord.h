#pragma once
// What happened in one adventure, as data: kept by the rules as it happens, for whoever
// wants to know without reading the log (the autoplay tool, the narration, the hall of
// fame). A plain value: copy it, compare it, keep it.

#include "game/Adventurer.h"
#include "game/Events.h"
#include "game/RoomEventSink.h"
#include "game/Squares.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qlm {

// What struck the adventurer. The kind is the monster, swarm or crypt; the trap the trap.
struct Harm {
  enum class By : std::uint8_t {
    Unknown,
    Monster,  // in a fight, or slashing as the adventurer runs
    SneakAttack,  // before the fight
    Swarm,  // bats, snakes, the centipede
    Trap,
    CryptTrap,  // a sarcophagus or a chest that was trapped
    Scorpion,  // in the corpse
    Potion,
    Dragon,
  };
  By by = By::Unknown;
  EventKind kind = EventKind::None;
  TrapKind trap = TrapKind::Trapdoor;

  static Harm Of(By by, EventKind kind = EventKind::None) { return {by, kind, TrapKind::Trapdoor}; }
  static Harm Of(TrapKind trap) { return {By::Trap, EventKind::None, trap}; }
  bool operator==(const Harm&) const = default;
};

struct RunRecord {
  // The adventurer as the setup dialog made him.
  struct Who {
    QString name;
    Sex sex = Sex::Male;
    double age = 0;
    int ability = 0;
    int toughness = 0;
    int luck = 0;
    int life = 0;
    Spell spell = Spell::None;
    Corner tower = Corner::NorthWest;  // the entry tower
    bool operator==(const Who&) const = default;
  };
  // A square entered, by a step or an escape back.
  struct Entry {
    int col = 0;
    int row = 0;
    int turn = 0;  // the turns spent when it was entered
    bool operator==(const Entry&) const = default;
  };
  // A fight in the encounter window: the exchanges of blows, and how it ended.
  struct Fight {
    enum class End : std::uint8_t { Unfinished, Won, Fled, Escaped, Blinded };
    EventKind kind = EventKind::None;
    bool sneak = false;
    int rounds = 0;
    End end = End::Unfinished;
    bool operator==(const Fight&) const = default;
  };
  struct Damage {
    int points = 0;  // as rolled: below 1 harms nothing
    Harm harm;
    bool operator==(const Damage&) const = default;
  };
  enum class Ending : std::uint8_t {
    Running,
    Tower,  // out through a tower, alive (also when the sun set there)
    Killed,
    Sunset,  // overtaken by the night outside a tower
    Closed,  // the window closed before the end
  };

  Who adventurer;
  std::vector<Entry> entries;
  std::vector<RoomEvent> events;  // every room event, as handed over
  std::vector<Fight> fights;
  std::vector<Damage> damages;
  std::vector<int> goldFound;  // in rooms, crypts and corpses
  std::vector<int> plundered;  // from the Treasure Chamber, one a sleeping Dragon card
  std::vector<Spell> spellsCast;  // the Warning spell each time it turns a trap aside
  bool chamberReached = false;
  int dragonWakings = 0;
  int turns = 0;  // turns spent
  Ending ending = Ending::Running;
  Harm killedBy;  // for Killed
  std::int32_t goldCarriedOut = 0;  // for Tower

  bool operator==(const RunRecord&) const = default;
};

}  // namespace qlm
