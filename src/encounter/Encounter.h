#pragma once
// The encounter window's rules: monsters, the Giant Spider, swarms, other
// adventurers, crypts and corpses, played through the window's seven buttons.
//
// The window frmEvent is only the face of this class: the rules hold its controls
// as data (which buttons show, the message box rtb2, the picture and whether the
// video area shows) and ask the face for what touches files and the clip player.

#include "game/AdventureActions.h"
#include "game/Controls.h"
#include "game/GameState.h"
#include "game/LogBox.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qlm {

// What a monster does, as a reaction table writes it ("Combat", "Flee", "Slash",
// "Escape"); None for an empty field or a word the tables do not use.
enum class MonsterMove : std::uint8_t { None, Combat, Flee, Slash, Escape };

// One row of a monster's reaction table: what it does when the adventurer fights,
// waits or runs.
struct ReactionRow {
  MonsterMove FightReaction = MonsterMove::None;
  int FightValue = 0;
  MonsterMove WaitReaction = MonsterMove::None;
  int WaitValue = 0;
  MonsterMove SlashReaction = MonsterMove::None;
  int SlashValue = 0;
  MonsterMove EscapeReaction = MonsterMove::None;
  int EscapeValue = 0;
};

// Splits one line of a reaction table ("Combat;3;Combat;3;Slash;1;Combat;2") into
// its eight fields. False when the line has fewer than seven semicolons.
bool ParseReactionLine(const QString& line, ReactionRow& row);

// What an encounter starts with, as the adventure hands it over: the monster or event,
// the window's title, the first lines of its message box, the picture (empty for
// none) and the buttons shown.
struct EncounterStart {
  EncounterStart(EventKind what, const QString& title) : kind(what), caption(title) {}

  EventKind kind = EventKind::None;
  QString caption;
  QStringList lines;
  QString picture;
  struct Buttons {
    bool fight = false;
    bool escape = false;
    bool waitAndSee = false;
    bool search = false;
    bool whatever = false;
    bool goOn = false;
  } buttons;
};

// How an encounter ended: the player went on, got away (back to the square he came
// from), or the adventure itself ended while the window was shown.
enum class EncounterEnd : std::uint8_t { WentOn, Escaped, AdventureEnded };

// What the encounter rules ask of the window around them.
class EncounterFace {
 public:
  virtual ~EncounterFace() = default;
  // The bytes of a monster's reaction table, read through its temporary file.
  virtual QByteArray TableBytes(const QString& id) = 0;
  // Shows a picture of the catalogue in the picture area (through its temporary file).
  virtual void LoadPicture(const QString& id) = 0;
  // Copies a clip into its temporary file and opens it in the player, which then loops it.
  virtual void OpenClip(const QString& id) = 0;
  // Closes the player and deletes the clip's file (nothing happens when there is none).
  virtual void CloseClip() = 0;
  // Hides the window, which ends its modal wait.
  virtual void Hide() = 0;
};

class Encounter {
  Q_DECLARE_TR_FUNCTIONS(qlm::Encounter)

 public:
  Encounter(GlobalState& state, EncounterFace& face);

  // An encounter starts: the adventure it happens in names itself and hands over what
  // the window shows first.
  void Begin(AdventureActions& main, const EncounterStart& start);
  // The monster or event the window shows; None once the player has gone on.
  EventKind Kind() const { return kind_; }
  // How the encounter ended, once the window has gone.
  EncounterEnd End() const { return end_; }
  // An adventure that goes away takes itself out of the encounter it was named in.
  void ForgetMainWindow(const AdventureActions* main) {
    if (main_ == main) main_ = nullptr;
  }
  AdventureActions* MainWindow() const { return main_; }

  // --- Media and the window's life ----------------------------------------
  void ResetEvent();
  void GetJPG(const QString& id);
  void GetAVI(const QString& id);
  void StopAVI();
  void GetMonstrAttr(const QString& id);
  void Form_Activate();
  // The adventure ended while the window was shown: the clip stops and the window goes.
  void Abandon();

  // --- The player's choices ------------------------------------------------
  void buttfight_Click();
  void buttwnsee_Click();
  void buttcomb_Click();
  void buttescape_Click();
  void buttsearch_Click();
  void buttsex_Click();
  void buttcont_Click();

  // --- Steps of the encounter ----------------------------------------------
  void EnemyFled();
  void Slash(int dam);
  void EscapeOK();
  void NotEscape();
  void TrapDamage(int dam, const QString& reason, const Harm& harm);

  // --- The controls, as data ------------------------------------------------
  QString Caption;
  ButtonState ImgEvent{true, false, QString()};  // Caption: the picture shown
  ButtonState Frame{true, false, QString()};  // the video area
  ButtonState buttfight{true, false, QString()};
  ButtonState buttcomb{true, false, QString()};
  ButtonState buttescape{true, false, QString()};
  ButtonState buttwnsee{true, false, QString()};
  ButtonState buttsearch{true, false, QString()};
  ButtonState buttsex{true, false, QString()};
  ButtonState buttcont{true, false, QString()};
  LogBox rtb2;
  std::uint64_t PictureRevision = 0;

  ReactionRow Reaction;
  int EnemyLife = 0;

  GlobalState& Shared;  // the state every window shares

 private:
  // True while the adventure the encounter belongs to goes on.
  bool Alive() const { return main_ && main_->IsRunning(); }
  void MainLog(const QString& line);
  // The fight under way in the record: one more exchange of blows, or its end.
  void Fought(std::optional<RunRecord::Fight::End> end = std::nullopt);
  void CryptSearch();
  void CorpseSearch();
  void Skeleton();
  void Drawing();
  void Rope();

  EncounterFace& face_;
  AdventureActions* main_ = nullptr;
  EventKind kind_ = EventKind::None;
  EncounterEnd end_ = EncounterEnd::WentOn;
};

}  // namespace qlm
