// The room events that a room card hands over to, and the player's actions in a room.
//
// Unfinished: these are played out by the room-events and encounters work that
// follows. Until then an event does nothing and the adventurer walks on.

#include "board/Adventure.h"

namespace qlm {

// Unfinished: the five traps, the Warning spell and the climb out of a trapdoor.
void Adventure::Trap(const QString&) {}

// Unfinished: gold lying about.
void Adventure::FindGold(int) {}

// Unfinished: a vial of potion.
void Adventure::FindPotion() {}

// Unfinished: the torch goes out and must be relit.
void Adventure::Torch() {}

// Unfinished: bats, snakes, the centipede and other adventurers, in the encounter window.
void Adventure::ShortEvent(const QString&, int) {}

// Unfinished: a monster, in the encounter window.
void Adventure::Enemy(const QString&, bool) {}

// Unfinished: a sarcophagus or a chest, in the encounter window.
void Adventure::Crypt(const QString&) {}

// Unfinished: the body of a dead adventurer, in the encounter window.
void Adventure::Corps() {}

// Unfinished: plundering the Treasure Chamber and the Dragon.
void Adventure::Loot() {}

// Unfinished: searching the room.
void Adventure::buttsearch_Click() {}

// Unfinished: drinking the potion.
void Adventure::buttpotion_Click() {}

// Unfinished: the Healing and Opening spells.
void Adventure::butthealopen_Click() {}

}  // namespace qlm
