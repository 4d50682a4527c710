/*
 * Keeps the room, treasure and dragon decks as fixed arrays of cards with a Drawn flag. DealRooms,
 * RenewTreasures and RenewDragons put every card of a deck back, and ValueTreasures gives each
 * treasure its value from the catalogue by index. Each Draw call picks a random card not yet drawn
 * and marks it drawn.
 */
#include "game/CardDecks.h"

#include "game/Catalogue.h"
#include "game/Dice.h"

#include <cstddef>

namespace qlm {

void CardDecks::DealRooms() {
  for (int c = 0; c < static_cast<int>(rooms_.size()); ++c) {
    RoomCard& card = rooms_[c];
    card.Drawn = false;
    card.Kind = SquareKind::Room;
    card.Searchable = true;
    // The layout follows the card's index: cards 0–29 are Cross (30 cards), 30–43 LeftRight (14
    // cards), and so on, with 105 onward BackOnly.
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
  // Fails to compile unless the deck and the catalogue's value table are the same size, so every
  // card gets exactly one value.
  static_assert(std::tuple_size_v<TreasureDeck> == catalogue::kTreasureValues.size());
  for (std::size_t i = 0; i < treasures_.size(); ++i) treasures_[i].Value = catalogue::kTreasureValues[i];
}

void CardDecks::RenewTreasures() {
  for (TreasureCard& card : treasures_) card.Drawn = false;
}

void CardDecks::RenewDragons() {
  for (std::size_t i = 0; i < dragons_.size(); ++i) {
    dragons_[i].Drawn = false;
    // Only the first seven dragon cards, indices 0–6, start asleep.
    dragons_[i].Sleeping = i < 7;
  }
}

namespace {

// A card not yet drawn: random picks over the whole deck until one is still in it.
template <typename Card, std::size_t Size>
const Card& DrawFrom(std::array<Card, Size>& deck) {
  int c = 0;
  do {
    // A pick that lands on a drawn card is thrown away and the loop picks again.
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
