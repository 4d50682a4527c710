#pragma once
// The main window's rules: one adventure, from the new-game set-up to its end.
//
// The window frmqlmmain is only the face of this class. Everything the player sees
// in it is held here as data (which buttons are enabled, the labels, the turn bar,
// the log and the board picture), because in this game that state is game state:
// the adventurer carries a potion exactly while buttpotion is visible. Whatever
// waits for the player (a message box, closing the window) goes through the
// AdventureFace that the window implements and that tests script.

#include "game/AdventureActions.h"
#include "game/CardDecks.h"
#include "game/Controls.h"
#include "game/GameBoard.h"
#include "game/GameState.h"
#include "game/LifeAndPurse.h"
#include "game/LogBox.h"
#include "game/RoomEventSink.h"
#include "game/TurnClock.h"
#include "media/TempFileNames.h"
#include "records/FileSink.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace qlm {

class Encounter;
struct EncounterStart;
enum class EncounterEnd : std::uint8_t;
class HighScoreFile;
namespace catalogue {
struct Odds;
}

// What the rules ask of the window around them.
class AdventureFace {
 public:
  virtual ~AdventureFace() = default;
  // A message box with a text, a title and either OK or Yes and No. Blocks until answered.
  virtual MsgAnswer MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) = 0;
  // Close the main window; closing it brings the setup dialog back.
  virtual void CloseMainWindow() = 0;
  // Show the setup dialog as an ordinary window (showing it twice changes nothing).
  virtual void ShowSetupDialog() = 0;
  // Show the dragon window modally; returns once the player has sent it away.
  virtual void ShowDragon() = 0;
  // The encounter window's rules, made on first use; the window lives for the whole run.
  virtual Encounter& EncounterWindow() = 0;
  // Show the encounter window modally; returns once the player has left it, with how
  // the encounter ended.
  virtual EncounterEnd ShowEncounter() = 0;
  // The save dialog for the log, opening in folder: the chosen file, or an empty
  // text when the player cancelled.
  virtual QString ChooseLogFile(const QString& folder) = 0;
  // Where a log the player keeps is written: the disk.
  virtual FileSink& LogDisk() { return Disk(); }
};

class Adventure final : public AdventureActions {
  Q_DECLARE_TR_FUNCTIONS(qlm::Adventure)

 public:
  // Board geometry: 20-pixel squares on a 222 x 262 surface.
  static constexpr int kSquare = 20;
  static constexpr int kBoardWidth = 222;
  static constexpr int kBoardHeight = 262;

  // The application's own title, used by the message boxes that have no title of their own.
  static inline const QString kAppTitle = QStringLiteral("Quillmere");

  // boardTexture is the stone picture the board surface starts from.
  Adventure(GlobalState& state, AdventureFace& face, HighScoreFile& highScore, const QImage& boardTexture);
  ~Adventure();
  Adventure(const Adventure&) = delete;
  Adventure& operator=(const Adventure&) = delete;

  // --- The window's life -------------------------------------------------
  // Seeds the dice with the dungeon's seed (the one chosen for it, or one drawn from
  // the clock), then sets up a new game.
  void Form_Load();
  // The dice go on from the dungeon's seed: reseeding them here would make the
  // dungeon one that its seed does not give again.
  void Form_Activate() {}
  // True while the adventure goes on: the window is open, the adventurer alive and
  // the sun has not set. Every step that follows a damage, a lost turn or the end of
  // the adventure checks it.
  bool Running() const;
  bool Closed() const { return closed_; }
  // True once the sun has set on the adventure, in a tower or not.
  bool SunHasSet() const { return sunset_; }

  // --- What the encounter rules may do to the adventure ----------------------
  bool IsRunning() const override { return Running(); }
  void TakeDamage(int damage, const Harm& harm) override { SetDamage(damage, harm); }
  RunRecord& Record() override { return record_; }
  void GainGold(int quant) override { FindGold(quant); }
  void GainPotion() override { FindPotion(); }
  bool CarriesRope() const override { return controls_.imgrope.Visible; }
  void TakeRope() override { controls_.imgrope.Visible = true; }
  void SpendTurns(int incr) override { ModifyTurns(incr); }
  void Log(const QString& line) override { AddLog(RTB, line); }
  int Life() const override { return life_.Points(); }
  int MaxLife() const override { return Shared.MaxLife; }
  std::int32_t GoldAmount() const override { return life_.Gold(); }
  QString GoldCaption() const override { return controls_.LblGold.Caption; }
  int TurnsLeft() const override { return turns_.Left(); }

  // --- New game (set-up) -------------------------------------------------
  void Initialize();
  void ResetDragon();
  // The date the log's header names: today's, as the clock says.
  QDate Today() const { return today_(); }
  // The clock Today reads: the system's unless another is given, so that a log can be
  // compared with a fixed day on both sides of midnight.
  void SetClock(QDate (*today)()) { today_ = today; }

  // --- Room cards ---------------------------------------------------------
  void ProcessRoom(int lastexit);
  void DrawRoomCard();

  // --- Board drawing and move buttons -------------------------------------
  void PaintRoom(int k, int l);
  void SetArrowButtons();

  // --- Moving and the turn clock ------------------------------------------
  void buttmove_Click(int index);
  void ModifyTurns(int incr);

  // --- Life and gold ------------------------------------------------------
  // The harm says what struck, for the record.
  void SetDamage(int damage, const Harm& harm = {});
  void SetGold(std::int32_t gld);

  // --- Room events and the player's actions in a room ---------------------
  // The events a room card or the chamber hands over to. The sink, when there is
  // one, is told of each before it is played.
  void SetEventSink(RoomEventSink* sink) { sink_ = sink; }
  void Trap(TrapKind kind);
  void FindGold(int quant);
  void FindPotion();
  void Torch();
  void ShortEvent(EventKind cause, int dam);
  void Enemy(EventKind enname, bool sneak);
  void Crypt(EventKind kind);
  void Corps();
  void Loot();
  void Heal(int lf);
  void buttsearch_Click();
  void buttpotion_Click();
  void butthealopen_Click();

  // --- End of the adventure -----------------------------------------------
  void EndGame();
  void GameOver(const QString& mess);

  // --- Idle remarks -------------------------------------------------------
  void SayJoke();

  // --- The main window's state --------------------------------------------
  const LifeAndPurse& LifeAndGold() const { return life_; }
  const TurnClock& Turns() const { return turns_; }  // the turn bar
  const CardDecks& Decks() const { return decks_; }
  const GameBoard& Board() const { return board_; }
  const std::array<QString, 8>& JokeTexts() const { return Jokes; }
  const GlobalState& State() const { return Shared; }  // the state every window shares
  const RunRecord& Record() const { return record_; }  // what has happened so far
  // The dungeon's seed, and whether it was chosen (on the command line, the day's, or
  // from the hall of fame) rather than drawn.
  std::uint64_t Seed() const { return seed_; }
  bool SeedChosen() const { return seedChosen_; }
  // The player closed the window with the adventure under way: it goes into the book
  // of adventures as left unfinished.
  void LeftUnfinished();
  // The temporary files the encounter window's media pass through in this adventure.
  const TempFileNames& TempFiles() const { return tempFiles_; }

  // --- The controls, as the window shows them -----------------------------
  const MainWindowControls& Controls() const { return controls_; }
  const LogBox& MainLog() const { return RTB; }  // the log box RTB
  const QString& SaveFolder() const { return CDInitDir; }  // the folder the save dialog starts in
  // The board surface Picture1, and a number bumped on every change to it.
  const QImage& BoardPicture() const { return Picture1; }
  std::uint64_t BoardPictureRevision() const { return Picture1Revision; }

 private:
  // How the adventurer came onto the square he stands on.
  enum class Arrival { Step, Escape };

  // The steps of the procedures that only the adventure itself takes.
  void InitCounters();
  void ResetCounters();
  void InitJokes();
  void MarkPosition();
  // Arriving on a square, after a step or an escape: a tower offers the way out, the
  // Treasure Chamber is plundered, and an ordinary room entered by a step rolls its event.
  // A step also costs a turn, before the square acts.
  void ArriveOnSquare(Arrival how);
  void ProceedEscape();
  void SaveLog(const QString& m);
  void CloseAdventure();
  // Writes the adventure into the book of adventures, once, and tells the player when
  // the book could not take it or a damaged one was set aside.
  void KeepInTheBook();
  // Tells the sink of a room event; false when the event is not to be played.
  bool Told(const RoomEvent& event) {
    if (sink_ != nullptr && !sink_->Begin(event)) return false;
    if (Running()) record_.events.push_back(event);
    return true;
  }
  // The steps of Initialize, in the order of the rules.
  void DealRoomDeck();
  void LayOutBoard();
  void EnterByTheEntryTower();
  void StartAdventurer();
  void NameTemporaryFiles();
  void ShowAdventurer();
  void StartLog();
  void ShowLife();
  void ClimbOutOfTrapdoor(const QString& kind);
  // Rolls a D12 against the attribute until it succeeds; every failure is logged,
  // costs a turn and shows the prompt again, and sunset ends the trying.
  void TryUntilSunset(int attribute, const QString& success, const QString& failure, const QString& prompt,
                      const QString& title);
  void SearchRoomTrap();
  void PlayDrawn(const catalogue::Odds& drawn);
  // Hands the encounter what it starts with and shows it; returns how it ended.
  EncounterEnd Meet(const EncounterStart& start);

  // A position set up by hand, for the tests.
  friend class PositionEditor;

  GlobalState& Shared;  // the state every window shares
  std::array<QString, 8> Jokes{};
  MainWindowControls controls_;
  LogBox RTB;
  QString CDInitDir;  // the folder the save dialog starts in
  // The board surface Picture1: keeps everything painted on it.
  QImage Picture1;
  std::uint64_t Picture1Revision = 0;

  AdventureFace& face_;
  HighScoreFile& highScore_;
  Encounter* encounterNamedIn_ = nullptr;  // the encounter that knows this adventure
  QImage texture_;
  bool closed_ = false;
  bool sunset_ = false;
  LifeAndPurse life_;
  TurnClock turns_;
  CardDecks decks_;
  GameBoard board_;
  RoomEventSink* sink_ = nullptr;
  RunRecord record_;
  std::uint64_t seed_ = 0;
  bool seedChosen_ = false;
  bool inTheBook_ = false;
  TempFileNames tempFiles_;
  QDate (*today_)() = &QDate::currentDate;
};

}  // namespace qlm
