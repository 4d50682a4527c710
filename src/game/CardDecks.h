#pragma once
// The three decks of the game: the room cards dealt onto unexplored squares, the
// treasure cards of the chamber and the Dragon cards drawn at every plunder. A card
// drawn stays out until its deck is renewed; drawing rolls until an undrawn card comes up.

#include "game/GameState.h"

#include <array>

namespace qlm {

class CardDecks {
 public:
  using RoomDeck = std::array<RoomCard, 115>;
  using TreasureDeck = std::array<TreasureCard, 32>;
  using DragonDeck = std::array<DragonCard, 8>;

  const RoomDeck& Rooms() const { return rooms_; }
  const TreasureDeck& Treasures() const { return treasures_; }
  const DragonDeck& Dragons() const { return dragons_; }
  // The cards themselves, for a position set up by hand.
  RoomDeck& Rooms() { return rooms_; }
  TreasureDeck& Treasures() { return treasures_; }
  DragonDeck& Dragons() { return dragons_; }

  // The room deck, every card undrawn: the layout of each card follows from its number.
  void DealRooms();
  // The worth of each treasure card.
  void ValueTreasures();
  // Every treasure card back in the deck.
  void RenewTreasures();
  // Every Dragon card back in the deck: seven sleeping, one waking.
  void RenewDragons();

  // Draw without replacement; each draws until an undrawn card comes up, so the deck
  // must hold one.
  const RoomCard& DrawRoom();
  const TreasureCard& DrawTreasure();
  const DragonCard& DrawDragon();

 private:
  RoomDeck rooms_{};
  TreasureDeck treasures_{};
  DragonDeck dragons_{};
};

}  // namespace qlm
