// Loading the main window sets up a new game: the decks, the board, the adventurer's
// labels and the header of the log.

#include "board/Adventure.h"
#include "encounter/Encounter.h"
#include "game/Mylib.h"
#include "game/Places.h"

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
    : g(state), face_(face), highScore_(highScore), texture_(boardTexture) {
  butthealopen.Caption = QStringLiteral(" ");
}

Adventure::~Adventure() {
  // The encounter window outlives every adventure: it must not keep pointing at this one.
  if (encounterNamedIn_) encounterNamedIn_->ForgetMainWindow(this);
}

void Adventure::Form_Load() {
  Randomize();
  Initialize();
}

void Adventure::Form_Activate() { Randomize(); }

bool Adventure::Running() const { return !closed_ && !g.GameEnded && LP > 0; }

void Adventure::InitCounters() {
  static constexpr std::array<int, 32> kValues = {100,  110,  120,  130,  140,  150,  160,  170,  180, 190,  //
                                                  200,  200,  220,  230,  240,  250,  260,  270,  280, 300,  //
                                                  500,  700,  800,  1100, 1500, 1800, 2000, 2200,  //
                                                  3200, 3800, 4000, 4500};
  for (std::size_t i = 0; i < TreasureDeck.size(); ++i) TreasureDeck[i].Value = kValues[i];
}

void Adventure::ResetCounters() {
  for (TreasureCard& card : TreasureDeck) card.Drawn = false;
}

void Adventure::ResetDragon() {
  for (std::size_t i = 0; i < DragonDeck.size(); ++i) {
    DragonDeck[i].Drawn = false;
    DragonDeck[i].Sleeping = i < 7;
  }
}

QDate Adventure::Today() const { return QDate::currentDate(); }

void Adventure::Initialize() {
  // The room deck: the layout of each card follows from its number.
  for (int c = 0; c < static_cast<int>(RoomDeck.size()); ++c) {
    RoomCard& card = RoomDeck[c];
    card.Drawn = false;
    card.Kind = QString();
    card.Searchable = true;
    if (c <= 29) card.Layout = QStringLiteral("cross");
    else if (c <= 43) card.Layout = QStringLiteral("left-right");
    else if (c <= 55) card.Layout = QStringLiteral("opp-right");
    else if (c <= 69) card.Layout = QStringLiteral("opp-left");
    else if (c <= 86) card.Layout = QStringLiteral("opposite");
    else if (c <= 96) card.Layout = QStringLiteral("right");
    else if (c <= 104) card.Layout = QStringLiteral("left");
    else card.Layout = QStringLiteral("backonly");
  }

  // Every square starts unexplored and open on all sides; a card fixes its walls on entry.
  for (int k = 0; k < kColumns; ++k) {
    for (int l = 0; l < kRows; ++l) {
      RoomCell& cell = Board[k][l];
      cell.Col = k;
      cell.Row = l;
      cell.Visited = false;
      cell.Unexplored = true;
      cell.Kind = QString();
      cell.Eventful = true;
      cell.Searchable = true;
      cell.Exits = {true, true, true, true};
    }
  }

  // The four towers and the Treasure Chamber are on the map from the start.
  Picture1 = texture_.convertToFormat(QImage::Format_RGB32);
  if (Picture1.size() != QSize(kBoardWidth, kBoardHeight)) {
    Picture1 = Picture1.scaled(kBoardWidth, kBoardHeight);
  }
  PaintRoom(0, 0);
  PaintRoom(0, 12);
  PaintRoom(10, 0);
  PaintRoom(10, 12);
  PaintRoom(5, 6);

  for (auto [k, l] : {std::pair{0, 0}, std::pair{0, 12}, std::pair{10, 0}, std::pair{10, 12}}) {
    RoomCell& tower = Board[k][l];
    tower.Unexplored = false;
    tower.Kind = QStringLiteral("tower");
    tower.Eventful = false;
    tower.Searchable = false;
  }

  // The chamber stays searchable: a search there is a plunder.
  RoomCell& chamber = Board[5][6];
  chamber.Unexplored = false;
  chamber.Kind = QStringLiteral("treasure");
  chamber.Eventful = false;

  // The adventurer stands in the entry tower.
  g.CurrentRoom = RoomCell{};
  const std::pair<QString, std::pair<int, int>> towers[] = {
      {QStringLiteral("NW"), {0, 0}},
      {QStringLiteral("NE"), {10, 0}},
      {QStringLiteral("SE"), {10, 12}},
      {QStringLiteral("SW"), {0, 12}},
  };
  for (const auto& [name, square] : towers) {
    if (g.EntryTower == name) {
      g.CurrentRoom = Board[square.first][square.second];
      Board[square.first][square.second].Visited = true;
    }
  }

  LP = g.MaxLife;
  Gold = 0;
  ShowLife();
  SetGold(0);

  // Nothing of an earlier adventure carries over: the flags, the turn bar, the
  // spell's uses and the walls it opened, the potion and the rope.
  g.GameEnded = false;
  g.EscapeGranted = false;
  turns.Value = 0;
  OpeningLeft = 2;
  spellWays_ = {};
  buttpotion.Visible = false;
  imgrope.Visible = false;
  g.EventKind = QString();

  // The names of the temporary media files, drawn anew for every adventure.
  const int nameLength = RandomRange(1, 8);
  const int extLength = RandomRange(1, 3);
  const QString nameLetters = RandomLetters(nameLength);  // the name is drawn before the extension
  g.AviFile = QStringLiteral("\\") + nameLetters + QStringLiteral(".") + RandomLetters(extLength);
  g.JpgFile = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".2");
  g.TxtFile = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".3");

  ResetDragon();
  InitCounters();
  InitJokes();
  ResetCounters();

  LblName.Caption = g.PlayerName;
  LblAbility.Caption = QStringLiteral("Ability  ") + QString::number(g.Ability);
  LblToughness.Caption = QStringLiteral("Toughness  ") + QString::number(g.Toughness);
  LblLuck.Caption = QStringLiteral("Luck  ") + QString::number(g.Luck);

  // The spell: a button for the two that are cast by hand, a label for the others.
  if (g.Spell == QLatin1String("Healing") || g.Spell == QLatin1String("Opening")) {
    butthealopen.Caption = g.Spell + QStringLiteral(" spell");
    butthealopen.Visible = true;
  } else {
    LblSpell.Caption = g.Spell + QStringLiteral(" spell");
    butthealopen.Visible = false;
  }

  // The log opens with a header that names the adventurer.
  QString header = QStringLiteral("MY QUEST\n\n");
  header += QStringLiteral("by\n\n");
  header += g.PlayerName + QStringLiteral(", ") +
            (g.Sex == QLatin1String("M") ? QStringLiteral("male, ") : QStringLiteral("female, ")) +
            HeaderNumber(g.Age) + QStringLiteral(" years of age\n\n");
  header += QStringLiteral("Ability ") + HeaderNumber(g.Ability) + QStringLiteral(" Toughness ") +
            HeaderNumber(g.Toughness) + QStringLiteral(" Luck ") + HeaderNumber(g.Luck) + QStringLiteral(" Life ") +
            HeaderNumber(g.MaxLife) + QStringLiteral("\n");
  header += g.Spell + QStringLiteral(" Spell\n\n");
  header += QLocale().toString(Today(), QLocale::ShortFormat) + QStringLiteral("\n\n");
  RTB.SetText(header);

  // The save dialog starts in the program's folder, or in the player's own when the
  // game may not write there.
  CDInitDir = LogFolder();

  MarkPosition();
  SetArrowButtons();
}

void Adventure::ShowLife() { LblLife.Caption = QString::number(LP) + QStringLiteral("/") + QString::number(g.MaxLife); }

}  // namespace qlm
