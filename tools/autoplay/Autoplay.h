#pragma once
// Autoplay: whole adventures played at random against the game's rules, with no
// window and no display, and the game's invariants checked after every step.
//
// An Autoplayer is the main window and the encounter window at once, as the rules
// see them: it answers the message boxes, sends the Dragon away, saves or skips the
// log, and presses the encounter window's buttons. Its dice and its own choices come
// from two engines seeded from the adventure's seed, so one number replays the
// whole adventure.

#include "adventure/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Dice.h"
#include "game/GameState.h"
#include "records/HighScore.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace qlm::autoplay {

enum class Strategy { Random, Chamber, Search };
inline constexpr std::array<Strategy, 3> kStrategies = {Strategy::Random, Strategy::Chamber, Strategy::Search};
const char* StrategyName(Strategy strategy);
bool ParseStrategy(const QString& name, Strategy& strategy);

// A broken invariant: what was expected, in words.
struct Broken {
  QString what;
};

// How one adventure ended.
struct Outcome {
  bool tower = false;  // out through a tower, alive (also when the sun set there)
  bool sunset = false;  // overtaken by the night outside a tower
  QString cause;  // what killed the adventurer, when neither of the above
  std::int32_t gold = 0;  // carried out through the tower
  int encounters = 0;
  int dragonWakings = 0;
  int actions = 0;
};

// The dice of one adventure: the game's own dice from a given seed. Reseeding from the
// clock leaves them alone, so the adventure replays; the adventure seeds them with its
// dungeon's seed, which is the autoplayer's own, so that an adventure of the tool and
// `quillmere --seed` of the same number play the same dungeon.
class SeededDice final : public RandomSource {
 public:
  explicit SeededDice(std::uint64_t seed) : dice_(seed) {}
  int RandomRange(double low, int high) override;
  void Reseed(std::uint64_t seed) override { dice_.Reseed(seed); }
  // Told of every roll, before it is made.
  std::function<void(double low, int high)> onRoll;

 private:
  GameDice dice_;
};

struct Options {
  bool verbose = false;  // print every action, box and click, and the whole log
  bool breakInvariant = false;  // corrupt the gold after a few actions (the checker's self-test)
};

class Autoplayer final : public AdventureFace, public EncounterFace {
 public:
  // media: where the encounter's clip is copied while it plays (empty between
  // encounters); records: the high-score file and the saved logs.
  // texture: the board's stone picture, shared by every adventure.
  Autoplayer(Strategy strategy, std::uint64_t seed, const QDir& media, const QDir& records, const QImage& texture,
             const Options& options);
  ~Autoplayer() override;
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  // Plays the adventure to its end. Throws Broken when an invariant fails.
  Outcome Play();
  // The last lines of the adventure's log, for a report.
  QString LogTail(int lines) const;
  int Actions() const { return outcome_.actions; }

  // --- The main window ----------------------------------------------------
  MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) override;
  void CloseMainWindow() override;
  void ShowSetupDialog() override {}
  void ShowDragon() override;
  Encounter& EncounterWindow() override { return encounter_; }
  EncounterEnd ShowEncounter() override;
  QString ChooseLogFile(const QString& folder) override;

  // --- The encounter window -----------------------------------------------
  QByteArray TableBytes(const QString& id) override;
  void LoadPicture(const QString& id) override;
  void OpenClip(const QString& id) override;
  void CloseClip() override;
  void Hide() override { encounterShown_ = false; }

 private:
  enum Action { kNorth, kEast, kSouth, kWest, kSearch, kPotion, kSpell };
  struct Route {
    int first = -1;  // the direction of the first step, -1 when there is no way
    int length = -1;  // in steps
  };
  // What the adventure looks like from outside, to see that nothing moves after its end.
  struct Snapshot {
    int LP = 0;
    std::int32_t Gold = 0;
    int turns = 0;
    int col = 0, row = 0;
    QString log;
    bool operator==(const Snapshot&) const = default;
  };

  [[noreturn]] void Fail(const QString& what) const;
  int Pick(int low, int high);  // the player's own choice, from its own engine
  bool Coin() { return Pick(0, 1) == 1; }
  void Trace(const QString& line) const;

  void RollAdventurer();
  int ChooseAction();
  int Strategic();
  void Do(int action);
  Route RouteTo(bool (*goal)(const RoomCell&)) const;
  bool WallsOpen(int col, int row, int direction) const;
  bool SecretPassage(int col, int row, int direction) const;
  bool CanOpen() const;
  MsgAnswer Answer(const QString& title);
  QString ClipPath() const;

  // The checks: `stable` once an action has returned, when every rule has run to its end.
  void Check(bool stable);
  void CheckMoveButtons();
  void CheckDecks();
  void CheckEncounterLeftNothing();
  void CheckNothingAfterTheEnd(const char* when);
  Snapshot Now() const;
  void PressEverythingAfterTheEnd();

  Strategy strategy_;
  QDir media_;
  QDir records_;
  QImage texture_;
  Options options_;

  std::uint64_t seed_;  // the adventure's, and its dungeon's
  SeededDice dice_;
  RandomSource* previousDice_ = nullptr;
  GameDice choices_;  // the player's, apart from the dice
  GlobalState g_;
  Encounter encounter_;
  HighScoreFile highScore_;
  std::unique_ptr<Adventure> game_;

  Outcome outcome_;
  bool ended_ = false;  // the main window was closed
  Snapshot atTheEnd_;
  bool encounterShown_ = false;
  bool clipOpen_ = false;
  bool wokeSinceCheck_ = false;
  QString expectedLog_;  // the log file the save dialog chose
  bool expectSaveError_ = false;  // the save dialog chose a folder that is not there
  bool sawSaveError_ = false;

  // The Opening spell: the square it was cast in (until the adventurer leaves it),
  // and every way walked through a wall since.
  int castCol_ = -1, castRow_ = -1;
  std::set<std::pair<int, int>> passages_;  // (square, neighbour) as col * 16 + row, both ways

  QString logSoFar_;  // the log without its end-of-line markers, at the last check
  std::size_t plunderedSoFar_ = 0;  // the plunders of the record at the last check
  std::bitset<32> treasureDrawn_;
  std::array<int, 32> treasureValues_{};

  // The strategies' plans.
  bool homeward_ = false;
  int plunders_ = 0;
  int plannedPlunders_ = 0;
  int homeMargin_ = 2;
};

}  // namespace qlm::autoplay
