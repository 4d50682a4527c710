// The room events that meet the adventurer in the encounter window.
//
// Unfinished: these are played out by the encounter window, which is still to come.
// Until then such an event does nothing and the adventurer walks on.

#include "board/Adventure.h"

namespace qlm {

// Unfinished: bats, snakes, the centipede and other adventurers, in the encounter window.
void Adventure::ShortEvent(const QString&, int) {}

// Unfinished: a monster, in the encounter window.
void Adventure::Enemy(const QString&, bool) {}

// Unfinished: a sarcophagus or a chest, in the encounter window.
void Adventure::Crypt(const QString&) {}

// Unfinished: the body of a dead adventurer, in the encounter window.
void Adventure::Corps() {}

}  // namespace qlm
