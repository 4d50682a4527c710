#pragma once
// Whoever wants to know which room event the adventure hands over to: a room card, a
// search or the chamber choosing a trap, a find or an enemy. The adventure tells its
// sink before the event is played; the sink may keep it from being played.

#include "game/Events.h"

#include <cstdint>

namespace qlm {

// One room event as the adventure hands over to it: what it is, and what it is played with.
struct RoomEvent {
  enum class What : std::uint8_t { Trap, FindGold, FindPotion, Torch, ShortEvent, Enemy, Crypt, Corps, Loot };
  What what = What::Trap;
  TrapKind trap = TrapKind::Trapdoor;  // for a Trap
  EventKind kind = EventKind::None;  // for a ShortEvent, an Enemy or a Crypt
  int amount = 0;  // the gold found, or the damage of a ShortEvent
  bool sneak = false;  // for an Enemy
  bool operator==(const RoomEvent&) const = default;
};

class RoomEventSink {
 public:
  virtual ~RoomEventSink() = default;
  // Told of each room event before it is played; the event is played only when this
  // returns true. The adventure's own sink plays every event and keeps nothing.
  virtual bool Begin(const RoomEvent& event) {
    static_cast<void>(event);
    return true;
  }
};

}  // namespace qlm
