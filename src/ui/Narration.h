#pragma once
// What the windows tell a screen reader in words, worked out from the state of the
// game alone: no widget here, so that a test reads the words of any position.
//
// The main window speaks after every action of the player: the new lines of its log,
// life and gold where they changed, then where the adventurer stands after a move (or
// the turns left when he stayed). That is Narrate, a function of the scene before the
// action and the scene after it.

#include "game/GameBoard.h"
#include "game/GameState.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qlm {

// The words' home among the translations.
class Narration {
  Q_DECLARE_TR_FUNCTIONS(qlm::Narration)
};

// The main window as a screen reader is told of it.
struct Scene {
  QString log;  // the log's text, without its marker
  int life = 0;
  int maxLife = 0;
  std::int32_t gold = 0;
  QString goldShown;  // the gold as its label shows it
  RoomCell here;  // where the adventurer stands
  std::array<bool, 4> open{};  // the ways he may take: north, east, south, west
  int turnsSpent = 0;
  int turnsLeft = 0;
  const GameBoard* board = nullptr;  // the squares around, for the neighbourhood
};

// What an action gives to say: its words now, and what is said after everything else
// (where the adventurer stands), or nothing.
struct Told {
  QString now;
  QString last;
};
Told Narrate(const Scene& before, const Scene& after);

// "Life 12 of 17."
QString LifeSentence(int life, int maxLife);
// "Gold 1,500."
QString GoldSentence(const QString& goldShown);
// "5 turns left."
QString TurnsLeftSentence(int left);
// The ways open, "north, east", or "none".
QString OpenWays(const std::array<bool, 4>& open);
// "You stand in a room, column 3, row 4. Ways open: north, east."
QString SquareSentence(const Scene& scene);
// Where the Treasure Chamber and the nearest tower lie from a square.
QString Whereabouts(const RoomCell& here);
// The square, the turns left and the whereabouts: what the map says of itself.
QString BoardDescription(const Scene& scene);
// The eight squares around, explored and not, then the whereabouts.
QString Neighbourhood(const Scene& scene);
// The state key's words: life, gold, turns left, the square and the whereabouts.
QString StateSentence(const Scene& scene);

// How the adventurer stands, as it is spoken: "Life 12 of 17, gold 1,500, 28 turns left."
QString SpokenState(int life, int maxLife, const QString& gold, int turnsLeft);
// The lines of a log text as sentences to be spoken: the marker and the underscores
// that trail a line left out, empty lines skipped, each line ending in a stop.
QString Sentences(const QString& lines);

// A button's key in the list of keys: its letter, the first of its words, and the
// words ("S, Search and Plunder").
QString KeyEntry(const QString& words);
// What the list-of-keys key says: the window's own keys (KeyEntry), then the keys
// every window has (the state, the repeat, this list and the help).
QString KeysSentence(QStringList keys);
// What a key that does nothing says: that it does nothing, and how to hear the keys.
QString NoSuchKey(const QString& key);

}  // namespace qlm
