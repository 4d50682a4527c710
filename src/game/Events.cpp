#include "game/Events.h"

#include <array>

namespace qlm {

namespace {

// By EventKind, in the order of its values.
constexpr std::array<const char*, 16> kEventNames = {"",
                                                     "Female Orc",
                                                     "Orc",
                                                     "Undead Warrior",
                                                     "Cave Troll",
                                                     "Cursed Champion",
                                                     "Giant Spider",
                                                     "Vampire Bats",
                                                     "Snakes",
                                                     "Mutant Centipede",
                                                     "Adv1",
                                                     "Adv2",
                                                     "Sarcophage",
                                                     "Chest",
                                                     "Corps",
                                                     "Skeleton"};

// By TrapKind, in the order of its values.
constexpr std::array<const char*, 5> kTrapNames = {"Trapdoor", "Cave-In", "Crossfire Trap", "Poisonous Gas",
                                                   "Explosion"};

}  // namespace

QString NameOf(EventKind kind) { return QLatin1String(kEventNames[static_cast<std::size_t>(kind)]); }

QString NameOf(TrapKind kind) { return QLatin1String(kTrapNames[static_cast<std::size_t>(kind)]); }

}  // namespace qlm
