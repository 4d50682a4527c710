// Entering a square: the first entry deals its layout from the room deck, turned to
// the direction of travel; every entry into an ordinary square rolls a room event.

#include "board/Adventure.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

// Fixes a square's walls on its first entry and marks it visited on every entry. lastexit is the
// side index the adventurer just moved through, the same index that buttmove_Click passes in.
void Adventure::ProcessRoom(int lastexit) {
  RoomCell& room = Shared.CurrentRoom;
  if (room.Unexplored) {
    // Deal without replacement.
    const RoomCard& card = decks_.DrawRoom();

    room.Kind = card.Kind;
    room.Searchable = card.Searchable;
    room.Unexplored = false;

    // Sides relative to the direction of travel. The back side always stays open.
    const int ahead = lastexit;
    // Sides are counted on from the way of travel. Moving through side 1 gives ahead 1, right 2,
    // back 3 and left 0, so back is the side he came in by.
    const int right = (lastexit + 1) % 4;
    const int back = (lastexit + 2) % 4;
    const int left = (lastexit + 3) % 4;
    auto close = [&room](int side) { room.Exits[side] = false; };
    switch (card.Layout) {
      case RoomLayout::Cross: break;
      case RoomLayout::LeftRight: close(ahead); break;
      case RoomLayout::OppRight: close(left); break;
      case RoomLayout::OppLeft: close(right); break;
      case RoomLayout::Opposite:
        // An even lastexit shuts East and West, an odd one shuts North and South. Back has the
        // same parity as lastexit, so it stays open and the passage runs straight along the way of
        // travel.
        if (lastexit % 2 == 0) {
          close(East);
          close(West);
        } else {
          close(North);
          close(South);
        }
        break;
      case RoomLayout::Right:
        close(ahead);
        close(left);
        break;
      case RoomLayout::Left:
        close(ahead);
        close(right);
        break;
      case RoomLayout::BackOnly:
        for (int side = 0; side < 4; ++side) {
          if (side != back) close(side);
        }
        break;
    }

    board_.Keep(room);
  }
  // This is set on repeat entries as well, and after any deal.
  room.Visited = true;
}

// Rolls one value and walks the bands in order: the first bound that r does not exceed picks the
// event. For example, an r from 60 to 62 brings a cave troll, which is three values.
void Adventure::DrawRoomCard() {
  // The search stays disabled unless the roll comes out empty, the only branch that turns it on
  // again.
  controls_.buttsearch.Enabled = false;
  const int r = RandomRange(0, 97);

  if (r <= 45) {
    AddLog(RTB, tr("Empty."));
    controls_.buttsearch.Enabled = true;
    SayJoke();
  } else if (r <= 50) {
    Enemy(EventKind::FemaleOrc, false);
  } else if (r <= 53) {
    Enemy(EventKind::Orc, false);
  } else if (r <= 55) {
    // Orcs, undead warriors and cave trolls come back in narrower bands with the second argument
    // true.
    Enemy(EventKind::Orc, true);
  } else if (r <= 58) {
    Enemy(EventKind::UndeadWarrior, false);
  } else if (r == 59) {
    Enemy(EventKind::UndeadWarrior, true);
  } else if (r <= 62) {
    Enemy(EventKind::CaveTroll, false);
  } else if (r == 63) {
    Enemy(EventKind::CaveTroll, true);
  } else if (r <= 65) {
    Enemy(EventKind::CursedChampion, false);
  } else if (r <= 68) {
    Enemy(EventKind::GiantSpider, false);
  } else if (r <= 71) {
    ShortEvent(EventKind::VampireBats, D6() - 2);
  } else if (r == 72) {
    ShortEvent(EventKind::Snakes, D6());
  } else if (r <= 74) {
    Trap(TrapKind::Trapdoor);
  } else if (r == 75) {
    Trap(TrapKind::CaveIn);
  } else if (r == 76) {
    Trap(TrapKind::CrossfireTrap);
  } else if (r == 77) {
    Trap(TrapKind::PoisonousGas);
  } else if (r == 78) {
    Trap(TrapKind::Explosion);
  } else if (r <= 81) {
    Crypt(EventKind::Sarcophage);
  } else if (r <= 84) {
    Crypt(EventKind::Chest);
  } else if (r <= 89) {
    Corps();
  } else if (r <= 91) {
    FindGold(RandomRange(30, 40));
  } else if (r == 92) {
    FindPotion();
  } else if (r <= 95) {
    Torch();
  } else if (r == 96) {
    ShortEvent(EventKind::Adv1, 0);
  } else {
    ShortEvent(EventKind::Adv2, 0);
  }
}

}  // namespace qlm
