// Loading the main window sets up a new game: the decks, the board, the adventurer's
// labels and the header of the log.

#include "adventure/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Dice.h"
#include "game/Places.h"
#include "records/HighScore.h"

#include <QDate>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace qlm {

namespace {

// A number in the log header: rounded to a whole number, no grouping, and nothing at all for 0.
QString HeaderNumber(double value) {
  const double rounded = std::round(value);
  if (rounded == 0) return QString();
  return QString::number(rounded, 'f', 0);
}

}  // namespace

Adventure::Adventure(GlobalState& state, AdventureFace& face, HighScoreFile& highScore, const QImage& boardTexture)
    : Shared(state), face_(face), highScore_(highScore), texture_(boardTexture) {
  controls_.butthealopen.Caption = QStringLiteral(" ");
}

Adventure::~Adventure() {
  // The encounter window outlives every adventure: it must not keep pointing at this one.
  if (encounterNamedIn_) encounterNamedIn_->ForgetMainWindow(this);
}

void Adventure::Form_Load() {
  seedChosen_ = Shared.Seed.has_value();
  seed_ = Shared.Seed.value_or(ClockSeed());
  Shared.Seed.reset();  // the next adventure draws its own again
  SeedDice(seed_);
  Initialize();
}

bool Adventure::Running() const { return !closed_ && !sunset_ && life_.Points() > 0; }

void Adventure::InitCounters() { decks_.ValueTreasures(); }

void Adventure::ResetCounters() { decks_.RenewTreasures(); }

void Adventure::ResetDragon() { decks_.RenewDragons(); }

// A new game, step by step as the rules tell it.
void Adventure::Initialize() {
  DealRoomDeck();
  LayOutBoard();
  EnterByTheEntryTower();
  StartAdventurer();
  record_ = RunRecord{};
  record_.adventurer = {Shared.PlayerName, Shared.Sex,     Shared.Age,   Shared.Ability,   Shared.Toughness,
                        Shared.Luck,       Shared.MaxLife, Shared.Spell, Shared.EntryTower};
  NameTemporaryFiles();
  ResetDragon();
  InitCounters();
  InitJokes();
  ResetCounters();
  ShowAdventurer();
  StartLog();

  // The save dialog starts in the program's folder, or in the player's own when the
  // game may not write there.
  CDInitDir = LogFolder();

  MarkPosition();
  SetArrowButtons();
}

// The room deck, every card undrawn.
void Adventure::DealRoomDeck() { decks_.DealRooms(); }

// The board: unexplored squares, the towers and the Treasure Chamber, drawn on a fresh surface.
void Adventure::LayOutBoard() {
  // Every square starts unexplored and open on all sides; a card fixes its walls on entry.
  board_.Clear();

  // The four towers and the Treasure Chamber are on the map from the start.
  Picture1 = texture_.convertToFormat(QImage::Format_RGB32);
  if (Picture1.size() != QSize(kBoardWidth, kBoardHeight)) {
    Picture1 = Picture1.scaled(kBoardWidth, kBoardHeight);
  }
  // The western towers first, then the eastern ones, each from the north.
  for (const Tower* tower : {&kTowers[0], &kTowers[3], &kTowers[1], &kTowers[2]})
    PaintRoom(tower->At.Col, tower->At.Row);
  PaintRoom(kTreasureChamber.Col, kTreasureChamber.Row);

  for (const Tower& tower : kTowers) {
    RoomCell& square = board_.At(tower.At.Col, tower.At.Row);
    square.Unexplored = false;
    square.Kind = SquareKind::Tower;
    square.Eventful = false;
    square.Searchable = false;
  }

  // The chamber stays searchable: a search there is a plunder.
  RoomCell& chamber = board_.At(kTreasureChamber.Col, kTreasureChamber.Row);
  chamber.Unexplored = false;
  chamber.Kind = SquareKind::TreasureChamber;
  chamber.Eventful = false;
}

// The adventurer stands in the tower he chose.
void Adventure::EnterByTheEntryTower() {
  const Tower& tower = TowerAt(Shared.EntryTower);
  board_.Current() = board_.At(tower.At.Col, tower.At.Row);
  board_.At(tower.At.Col, tower.At.Row).Visited = true;
}

// Full life, no gold, and nothing of an earlier adventure.
void Adventure::StartAdventurer() {
  life_.Start(Shared.MaxLife);
  ShowLife();
  SetGold(0);

  // Nothing of an earlier adventure carries over: the flags, the turn bar, the
  // spell's uses and the walls it opened, the potion and the rope.
  sunset_ = false;
  turns_.Start();
  board_.ForgetWalkedThrough();
  controls_.buttpotion.Visible = false;
  controls_.imgrope.Visible = false;
}

// The names of the temporary media files, drawn anew for every adventure.
void Adventure::NameTemporaryFiles() {
  const int nameLength = RandomRange(1, 8);
  const int extLength = RandomRange(1, 3);
  const QString nameLetters = RandomLetters(nameLength);  // the name is drawn before the extension
  tempFiles_.clip = QStringLiteral("\\") + nameLetters + QStringLiteral(".") + RandomLetters(extLength);
  tempFiles_.picture = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".2");
  tempFiles_.table = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".3");
}

// The adventurer's name, attributes and spell in the window.
void Adventure::ShowAdventurer() {
  controls_.LblName.Caption = HighScoreFile::ShownName(Shared.PlayerName);
  //: The main window's label; %1 is the value.
  controls_.LblAbility.Caption = tr("Ability  %1").arg(Shared.Ability);
  //: The main window's label; %1 is the value.
  controls_.LblToughness.Caption = tr("Toughness  %1").arg(Shared.Toughness);
  //: The main window's label; %1 is the value.
  controls_.LblLuck.Caption = tr("Luck  %1").arg(Shared.Luck);

  // The spell: a button for the two that are cast by hand, a label for the others.
  if (Shared.Spell == Spell::Healing || Shared.Spell == Spell::Opening) {
    controls_.butthealopen.Caption = TitleOf(Shared.Spell);
    controls_.butthealopen.Visible = true;
  } else {
    controls_.LblSpell.Caption = TitleOf(Shared.Spell);
    controls_.butthealopen.Visible = false;
  }
}

// The log opens with a header that names the adventurer.
void Adventure::StartLog() {
  QString header = tr("MY QUEST") + QStringLiteral("\n\n");
  //: The log's header: "MY QUEST", then "by", then the adventurer's name on a line of its own.
  header += tr("by") + QStringLiteral("\n\n");
  QString adventurer;
  if (Shared.Sex == Sex::Female) {
    //: The log's header; %1 is the adventurer's name, %2 the age (empty for 0).
    adventurer = tr("%1, female, %2 years of age");
  } else {
    //: The log's header; %1 is the adventurer's name, %2 the age (empty for 0).
    adventurer = tr("%1, male, %2 years of age");
  }
  header +=
      adventurer.arg(HighScoreFile::ShownName(Shared.PlayerName), HeaderNumber(Shared.Age)) + QStringLiteral("\n\n");
  //: The log's header; the attributes' values (empty for 0).
  header += tr("Ability %1 Toughness %2 Luck %3 Life %4")
                .arg(HeaderNumber(Shared.Ability), HeaderNumber(Shared.Toughness), HeaderNumber(Shared.Luck),
                     HeaderNumber(Shared.MaxLife)) +
            QStringLiteral("\n");
  header += HeaderTitleOf(Shared.Spell) + QStringLiteral("\n\n");
  header += QLocale().toString(Today(), QLocale::ShortFormat) + QStringLiteral("\n\n");
  RTB.SetText(header);
}

void Adventure::ShowLife() {
  controls_.LblLife.Caption = QString::number(life_.Points()) + QStringLiteral("/") + QString::number(Shared.MaxLife);
}

}  // namespace qlm
