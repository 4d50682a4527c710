#include "game/CardDecks.h"

#include "game/Dice.h"

#include <cstddef>

namespace qlm {

void CardDecks::DealRooms() {
  for (int c = 0; c < static_cast<int>(rooms_.size()); ++c) {
    RoomCard& card = rooms_[c];
    card.Drawn = false;
    card.Kind = SquareKind::Room;
    card.Searchable = true;
    if (c <= 29) card.Layout = RoomLayout::Cross;
    else if (c <= 43) card.Layout = RoomLayout::LeftRight;
    else if (c <= 55) card.Layout = RoomLayout::OppRight;
    else if (c <= 69) card.Layout = RoomLayout::OppLeft;
    else if (c <= 86) card.Layout = RoomLayout::Opposite;
    else if (c <= 96) card.Layout = RoomLayout::Right;
    else if (c <= 104) card.Layout = RoomLayout::Left;
    else card.Layout = RoomLayout::BackOnly;
  }
}

void CardDecks::ValueTreasures() {
  static constexpr std::array<int, 32> kValues = {100,  110,  120,  130,  140,  150,  160,  170,  180, 190,  //
                                                  200,  200,  220,  230,  240,  250,  260,  270,  280, 300,  //
                                                  500,  700,  800,  1100, 1500, 1800, 2000, 2200,  //
                                                  3200, 3800, 4000, 4500};
  for (std::size_t i = 0; i < treasures_.size(); ++i) treasures_[i].Value = kValues[i];
}

void CardDecks::RenewTreasures() {
  for (TreasureCard& card : treasures_) card.Drawn = false;
}

void CardDecks::RenewDragons() {
  for (std::size_t i = 0; i < dragons_.size(); ++i) {
    dragons_[i].Drawn = false;
    dragons_[i].Sleeping = i < 7;
  }
}

namespace {

// A card not yet drawn: random picks over the whole deck until one is still in it.
template <typename Card, std::size_t Size>
const Card& DrawFrom(std::array<Card, Size>& deck) {
  int c = 0;
  do {
    c = RandomRange(0, static_cast<int>(Size) - 1);
  } while (deck[c].Drawn);
  deck[c].Drawn = true;
  return deck[c];
}

}  // namespace

const RoomCard& CardDecks::DrawRoom() { return DrawFrom(rooms_); }

const TreasureCard& CardDecks::DrawTreasure() { return DrawFrom(treasures_); }

const DragonCard& CardDecks::DrawDragon() { return DrawFrom(dragons_); }

}  // namespace qlm
