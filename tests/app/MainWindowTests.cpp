// The main window: its layout, the board it shows, moves made through its buttons,
// and the ways it closes.

#include "WindowsFixture.h"

#include "media/Art.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace qlm::test {
namespace {

using MainWindowTest = WindowsTest;

QImage ShownBoard(frmqlmmain& window) { return Child<QLabel>(window, QStringLiteral("Picture1")).grab().toImage(); }

std::array<bool, 4> EnabledMoves(frmqlmmain& window) {
  std::array<bool, 4> enabled{};
  for (int i = 0; i < 4; ++i) enabled[i] = Child<QPushButton>(window, QStringLiteral("buttmove_%1").arg(i)).isEnabled();
  return enabled;
}

void Move(frmqlmmain& window, int direction) {
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttmove_%1").arg(direction)));
}

const QColor kTower(0, 128, 0);
const QColor kChamber(255, 0, 0);
const QColor kRoom(0, 0, 255);
const QColor kMarker(255, 255, 0);

// A pixel inside the tile of a square but outside the marker, and the marker's centre.
QColor TileAt(const QImage& board, int k, int l) { return board.pixelColor(20 * k + 4, 20 * l + 4); }
QColor CentreOf(const QImage& board, int k, int l) { return board.pixelColor(20 * k + 10, 20 * l + 10); }

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  frmqlmmain& window = EnterDungeon();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere"));
  EXPECT_EQ(window.size(), QSize(481, 509));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());

  const struct {
    const char* name;
    QRect rect;
    const char* toolTip;
  } controls[] = {
      {"Picture1", {18, 19, 222, 262}, ""},
      {"RTB", {252, 19, 214, 168}, ""},
      {"buttmove_0", {339, 199, 45, 45}, ""},
      {"buttmove_1", {384, 246, 45, 45}, ""},
      {"buttmove_2", {340, 293, 45, 45}, ""},
      {"buttmove_3", {293, 246, 45, 45}, ""},
      {"buttsearch", {339, 246, 45, 45}, "Search and Plunder"},
      {"LblName", {19, 296, 218, 17}, ""},
      {"butthealopen", {16, 328, 113, 21}, ""},
      {"LblSpell", {20, 330, 113, 17}, ""},
      {"LblAbility", {20, 353, 93, 17}, ""},
      {"LblToughness", {20, 376, 93, 17}, ""},
      {"LblLuck", {20, 399, 93, 17}, ""},
      {"Label1", {20, 422, 26, 17}, ""},
      {"LblLife", {56, 422, 52, 17}, ""},
      {"Label2", {19, 445, 29, 17}, ""},
      {"LblGold", {56, 445, 48, 17}, ""},
      {"imgrope", {333, 386, 61, 64}, "You have a rope"},
      {"buttpotion", {407, 386, 61, 64}, "Drink potion"},
      {"Image2", {26, 468, 32, 30}, ""},
      {"turns", {60, 473, 365, 21}, ""},
      {"Image1", {432, 465, 25, 32}, ""},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(control.name);
    const QWidget& widget = Child<QWidget>(window, QLatin1String(control.name));
    EXPECT_EQ(widget.geometry(), control.rect);
    EXPECT_EQ(widget.toolTip(), QLatin1String(control.toolTip));
  }

  // A new adventurer: full life, no gold, no potion, no rope, the sun just up.
  const GlobalState& g = State();
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblLife")).text(), QStringLiteral("%1/%1").arg(g.MaxLife));
  EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblGold")).text(), QStringLiteral("0"));
  EXPECT_FALSE(Child<QWidget>(window, QStringLiteral("buttpotion")).isVisible());
  EXPECT_FALSE(Child<QWidget>(window, QStringLiteral("imgrope")).isVisible());
  EXPECT_EQ(Child<QProgressBar>(window, QStringLiteral("turns")).value(), 0);
}

// No label may take a click meant for a button it overlaps: the spell button's caption
// lies under the spell label, which once swallowed every click but at its edges.
TEST_F(MainWindowTest, EveryButtonAnswersAClickAtItsCentre) {
  EXPECT_EQ(ButtonsMissedAtTheirCentre(SetupDialog()), QStringList());
  Child<QComboBox>(SetupDialog(), QStringLiteral("Combo1")).setCurrentIndex(1);  // Healing
  frmqlmmain& window = EnterDungeon();
  Edit(window.Rules()).Controls().buttpotion.Visible = true;
  window.Sync();
  ASSERT_TRUE(Child<QPushButton>(window, QStringLiteral("butthealopen")).isVisible());
  EXPECT_EQ(ButtonsMissedAtTheirCentre(window), QStringList());

  boxes_.answers = {MsgAnswer::No};
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("butthealopen")));
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].title, QStringLiteral("Healing spell"));

  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};  // an empty room east of the tower
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttmove_1")));
  EXPECT_EQ(Here().Col, 1);
}

// A fixed-size window offers no maximise button.
TEST_F(MainWindowTest, TheFixedWindowsCannotBeMaximised) {
  frmqlmmain& window = EnterDungeon();
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(SetupDialog().windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, EachEntryTowerIsMarkedOnTheBoardAndOpensItsWaysIn) {
  const struct {
    int option;
    int k, l;
    std::array<bool, 4> moves;  // north, east, south, west
  } towers[] = {
      {0, 0, 0, {false, true, true, false}},  // NW
      {1, 10, 0, {false, false, true, true}},  // NE
      {2, 10, 12, {true, false, false, true}},  // SE
      {3, 0, 12, {true, true, false, false}},  // SW
  };
  for (const auto& tower : towers) {
    SCOPED_TRACE(tower.option);
    ClickCentreOf(Child<QRadioButton>(SetupDialog(), QStringLiteral("Option1_%1").arg(tower.option)));
    frmqlmmain& window = EnterDungeon();

    const QImage board = ShownBoard(window);
    ASSERT_EQ(board.size(), QSize(222, 262));
    for (const auto& [k, l] : {std::pair{0, 0}, std::pair{10, 0}, std::pair{10, 12}, std::pair{0, 12}}) {
      EXPECT_EQ(TileAt(board, k, l), kTower) << k << "," << l;
      EXPECT_EQ(CentreOf(board, k, l), k == tower.k && l == tower.l ? kMarker : kTower) << k << "," << l;
    }
    EXPECT_EQ(TileAt(board, 5, 6), kChamber);
    EXPECT_EQ(CentreOf(board, 5, 6), kChamber);
    // Everything else is bare stone.
    EXPECT_EQ(board.pixelColor(70, 70), Art::BoardTexture().pixelColor(70, 70));

    EXPECT_EQ(EnabledMoves(window), tower.moves);
    EXPECT_FALSE(Child<QPushButton>(window, QStringLiteral("buttsearch")).isEnabled());

    window.close();
    LetClosedWindowsGo();
  }
}

TEST_F(MainWindowTest, AMoveIsShownOnTheBoardInTheLogAndOnTheTurnBar) {
  frmqlmmain& window = EnterDungeon();

  // East into a first room: a crossing, and nothing in it.
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};
  Move(window, East);

  const auto& log = Child<QTextEdit>(window, QStringLiteral("RTB"));
  EXPECT_EQ(log.toPlainText(), window.Rules().MainLog().Text);
  EXPECT_TRUE(log.toPlainText().contains(QStringLiteral("\nEAST\n")));
  EXPECT_EQ(log.textCursor().position(), window.Rules().MainLog().Caret);

  const QImage board = ShownBoard(window);
  EXPECT_EQ(TileAt(board, 1, 0), kRoom);
  EXPECT_EQ(CentreOf(board, 1, 0), kMarker);
  EXPECT_EQ(CentreOf(board, 0, 0), kTower);

  EXPECT_EQ(EnabledMoves(window), (std::array<bool, 4>{false, true, true, true}));
  EXPECT_TRUE(Child<QPushButton>(window, QStringLiteral("buttsearch")).isEnabled());
  EXPECT_EQ(Child<QProgressBar>(window, QStringLiteral("turns")).value(), 1);
}

TEST_F(MainWindowTest, ThePlayerClosingTheWindowBringsTheDialogBack) {
  QPointer<frmqlmmain> first = &EnterDungeon();
  ASSERT_FALSE(SetupDialog().isVisible());

  first->close();
  EXPECT_TRUE(SetupDialog().isVisible());
  EXPECT_EQ(windows_->MainWindow(), nullptr);
  LetClosedWindowsGo();
  EXPECT_TRUE(first.isNull());

  // The next adventure gets a window of its own.
  frmqlmmain& second = EnterDungeon();
  EXPECT_TRUE(second.isVisible());
  EXPECT_FALSE(SetupDialog().isVisible());
}

TEST_F(MainWindowTest, SunsetOutsideATowerEndsTheAdventureAndTheDialogReturns) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice;

  // Back and forth between the north-west tower and the room east of it, declining
  // to leave at every return to the tower: 29 turns.
  dice.Add({0, 114, 0});
  for (int turn = 1; turn <= 29; ++turn) {
    if (turn % 2 == 1) dice.Add({{0, 97, 0}, {0, 5, 1}});
    Move(*window, turn % 2 == 1 ? East : West);
  }
  ASSERT_TRUE(window);
  EXPECT_EQ(Child<QProgressBar>(*window, QStringLiteral("turns")).value(), 29);
  ASSERT_EQ(boxes_.asked.size(), 14u);
  for (const auto& box : boxes_.asked) {
    EXPECT_EQ(box.text, QStringLiteral("Do you want to exit Dungeon?"));
    EXPECT_EQ(box.title, QStringLiteral("Tower"));
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  }

  // Meanwhile someone else has set a new record.
  ASSERT_TRUE(windows_->HighScore().Write(QStringLiteral("Ulla Quickfoot"), 1234));

  // The 30th turn is spent walking on east: the sun sets outside the towers.
  dice.Add({0, 114, 1});
  Move(*window, East);

  ASSERT_GT(boxes_.asked.size(), 14u);
  const auto& end = boxes_.asked[14];
  EXPECT_EQ(end.text, QStringLiteral("Night falls...\nSo do you."));
  EXPECT_EQ(end.title, QStringLiteral("Game Over"));
  EXPECT_EQ(end.buttons, MsgButtons::OKOnly);
  // The box came up over the window as it stood at the end.
  EXPECT_TRUE(end.logShown.contains(QStringLiteral("The sun is setting...")));
  EXPECT_TRUE(end.logShown.contains(QStringLiteral("My quest ends here, as well as my li")));
  EXPECT_EQ(end.turnShown, 30);

  EXPECT_EQ(windows_->MainWindow(), nullptr);
  EXPECT_TRUE(SetupDialog().isVisible());
  EXPECT_EQ(Child<QLabel>(SetupDialog(), QStringLiteral("Label13")).text(),
            QStringLiteral("Best till now: Ulla Quickfoot, 1,234 GP"));
  LetClosedWindowsGo();
  EXPECT_TRUE(window.isNull());
}

TEST_F(MainWindowTest, LeavingThroughATowerWithANewHighScoreShowsItOnReturn) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ASSERT_EQ(State().BestGold, 0);
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};
  Move(*window, East);
  window->Rules().SetGold(1500);  // gold found on the way
  boxes_.answers.push_back(MsgAnswer::Yes);
  Move(*window, West);

  ASSERT_EQ(boxes_.asked.size(), 4u);
  EXPECT_EQ(boxes_.asked[0].text, QStringLiteral("Do you want to exit Dungeon?"));
  EXPECT_EQ(boxes_.asked[1].text, QStringLiteral("You got out in time, and with 1,500 GP!"));
  EXPECT_EQ(boxes_.asked[1].title, QStringLiteral("You made it!"));
  EXPECT_TRUE(boxes_.asked[1].logShown.endsWith(
      QStringLiteral("Tower room\nI got out in time, carrying treasure worth 1,500 gold pieces!_\n")));
  EXPECT_EQ(boxes_.asked[2].text, QStringLiteral("NEW HIGHSCORE!"));
  EXPECT_EQ(boxes_.asked[2].title, QStringLiteral("Quillmere"));
  EXPECT_EQ(boxes_.asked[3].text, QStringLiteral("Do you want to save your log?"));

  EXPECT_EQ(windows_->MainWindow(), nullptr);
  EXPECT_TRUE(SetupDialog().isVisible());
  EXPECT_EQ(Child<QLabel>(SetupDialog(), QStringLiteral("Label13")).text(),
            QStringLiteral("Best till now: Unknown Adventurer, 1,500 GP"));
  EXPECT_EQ(State().BestGold, 1500);
  LetClosedWindowsGo();
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace qlm::test
