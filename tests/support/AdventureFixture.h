#pragma once
// A new adventure with scripted dice and message boxes, for the rules' tests.

#include "adventure/Adventure.h"
#include "records/HighScore.h"
#include "support/PositionEditor.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDice.h"
#include "support/ScriptedFace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qlm::test {

// The room events an adventure hands over to, each recorded as a line such as
// "Enemy(Orc, sneak)". With play false the events are only recorded, so a test can
// look at the choice alone.
class EventRecorder : public RoomEventSink {
 public:
  std::vector<QString> events;
  bool play = false;

  bool Begin(const RoomEvent& e) override {
    events.push_back(Line(e));
    return play;
  }

  static QString Line(const RoomEvent& e) {
    switch (e.what) {
      case RoomEvent::What::Trap: return "Trap(" + NameOf(e.trap) + ")";
      case RoomEvent::What::FindGold: return "FindGold(" + QString::number(e.amount) + ")";
      case RoomEvent::What::FindPotion: return QStringLiteral("FindPotion()");
      case RoomEvent::What::Torch: return QStringLiteral("Torch()");
      case RoomEvent::What::ShortEvent: return "ShortEvent(" + NameOf(e.kind) + ", " + QString::number(e.amount) + ")";
      case RoomEvent::What::Enemy: return "Enemy(" + NameOf(e.kind) + (e.sneak ? ", sneak)" : ")");
      case RoomEvent::What::Crypt: return "Crypt(" + NameOf(e.kind) + ")";
      case RoomEvent::What::Corps: return QStringLiteral("Corps()");
      case RoomEvent::What::Loot: return QStringLiteral("Loot()");
    }
    return {};
  }
};

// A fixed day, so that a log compared with the header is the same on both sides of midnight.
inline const QDate kToday{2024, 2, 29};

// The first card of each layout in the room deck, by card number.
inline int FirstCard(const QString& layout) {
  static const std::pair<const char*, int> kFirst[] = {{"cross", 0},     {"left-right", 30}, {"opp-right", 44},
                                                       {"opp-left", 56}, {"opposite", 70},   {"right", 87},
                                                       {"left", 97},     {"backonly", 105}};
  for (const auto& [name, card] : kFirst) {
    if (layout == QLatin1String(name)) return card;
  }
  ADD_FAILURE() << "no layout " << layout.toStdString();
  return 0;
}

class AdventureTest : public ::testing::Test {
 protected:
  AdventureTest() {
    g.PlayerName = QStringLiteral("Unknown Adventurer");
    g.Sex = Sex::Male;
    g.Age = 99;
    g.Ability = 8;
    g.Toughness = 7;
    g.Luck = 5;
    g.MaxLife = 16;
    g.Spell = Spell::Blinding;
    g.EntryTower = Corner::NorthWest;
  }

  // The rolls of the new-game set-up: the three temporary file names.
  void ScriptFileNames() {
    dice.Add({{1, 8, 1}, {1, 3, 1}, {97, 122, 'a'}, {97, 122, 'b'}});
    for (int i = 0; i < 8; ++i) dice.Add({97, 122, 'j'});
    for (int i = 0; i < 8; ++i) dice.Add({97, 122, 't'});
  }

  // Loads a fresh main window: a new game from the adventurer in g.
  void NewGame() {
    ScriptFileNames();
    QImage texture(Adventure::kBoardWidth, Adventure::kBoardHeight, QImage::Format_RGB32);
    texture.fill(kTexture);
    game = std::make_unique<Adventure>(g, face, highScore, texture);
    Watch(*game);
    game->Form_Load();
  }

  // A new game whose room events are played out, not only recorded.
  void NewPlayedGame() {
    NewGame();
    watched.play = true;
  }

  // Plugs the recorder and the fixed day into an adventure.
  void Watch(Adventure& adventure) {
    adventure.SetEventSink(&watched);
    adventure.SetClock([] { return kToday; });
  }

  // A move into an unexplored ordinary square: the card dealt, then the room event.
  void MoveIntoNewRoom(int direction, int card, int event) {
    dice.Add({0, 114, card});
    MoveIntoKnownRoom(direction, event);
  }

  // A move into an explored ordinary square: only the room event. An "Empty." room
  // also rolls for a remark; 1 keeps the adventurer quiet.
  void MoveIntoKnownRoom(int direction, int event) {
    dice.Add({0, 97, event});
    if (event <= 45) dice.Add({0, 5, 1});
    game->buttmove_Click(direction);
  }

  QString LogAfterHeader() const { return game->MainLog().Text.mid(headerLength()); }
  qsizetype headerLength() const {
    // The header ends with the date and two line feeds.
    return game->MainLog().Text.indexOf(QStringLiteral("\n\n"),
                                        game->MainLog().Text.indexOf(QStringLiteral(" Spell\n\n")) + 8) +
           2;
  }

  static inline const QColor kTexture{150, 150, 150};

  ScriptedDice dice;
  QTemporaryDir dir;
  GlobalState g;
  ScriptedFace face{g};
  HighScoreFile highScore{dir.filePath(QStringLiteral("qlm.ini")), QByteArrayLiteral("ABCDEFGHIJKLMNO")};
  EventRecorder watched;
  std::unique_ptr<Adventure> game;
};

}  // namespace qlm::test
