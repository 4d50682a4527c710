// Entering a square: the first entry deals its layout from the room deck, turned to
// the direction of travel; every entry into an ordinary square rolls a room event.

#include "adventure/Adventure.h"
#include "game/Catalogue.h"
#include "game/Dice.h"
#include "game/LogBox.h"

namespace qlm {

void Adventure::ProcessRoom(int lastexit) {
  RoomCell& room = board_.Current();
  if (room.Unexplored) {
    // Deal without replacement.
    const RoomCard& card = decks_.DrawRoom();

    room.Kind = card.Kind;
    room.Searchable = card.Searchable;
    room.Unexplored = false;

    // Sides relative to the direction of travel. The back side always stays open.
    const int ahead = lastexit;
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
  room.Visited = true;
}

void Adventure::DrawRoomCard() {
  controls_.buttsearch.Enabled = false;
  const catalogue::Odds& drawn = catalogue::Pick(catalogue::kRoomEvents, RandomRange(0, catalogue::kRoomEventLast));
  if (drawn.what == catalogue::Draw::Nothing) {
    AddLog(RTB, tr("Empty."));
    controls_.buttsearch.Enabled = true;
    SayJoke();
    return;
  }
  PlayDrawn(drawn);
}

// What a room card or a search drew, its amount rolled before it is played.
void Adventure::PlayDrawn(const catalogue::Odds& drawn) {
  using catalogue::Draw;
  const int amount = RollOf(drawn.amount);
  switch (drawn.what) {
    case Draw::Nothing: break;
    case Draw::Trap: Trap(drawn.trap); break;
    case Draw::FindGold: FindGold(amount); break;
    case Draw::FindPotion: FindPotion(); break;
    case Draw::Torch: Torch(); break;
    case Draw::ShortEvent: ShortEvent(drawn.kind, amount); break;
    case Draw::Enemy: Enemy(drawn.kind, drawn.sneak); break;
    case Draw::Crypt: Crypt(drawn.kind); break;
    case Draw::Corps: Corps(); break;
    case Draw::SearchTrap: SearchRoomTrap(); break;
  }
}

}  // namespace qlm
