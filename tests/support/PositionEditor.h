#pragma once
// Sets up a position by hand in an adventure, for a test that starts from a given
// life, clock, deck or board instead of playing up to it.

#include "adventure/Adventure.h"

namespace qlm {

class PositionEditor {
 public:
  explicit PositionEditor(Adventure& game) : game_(game) {}
  LifeAndPurse& Life() { return game_.life_; }
  TurnClock& Turns() { return game_.turns_; }
  CardDecks& Decks() { return game_.decks_; }
  GameBoard& Board() { return game_.board_; }
  MainWindowControls& Controls() { return game_.controls_; }
  LogBox& Log() { return game_.RTB; }

 private:
  Adventure& game_;
};

inline PositionEditor Edit(Adventure& game) { return PositionEditor(game); }

}  // namespace qlm
