// Playing with the keyboard, and what a screen reader is told: keys sent to the
// focused window as the player types them, accessible names read back through Qt's
// accessibility interfaces.

#include "WindowsFixture.h"

#include "windows/frmDragon.h"
#include "windows/frmEvent.h"
#include "windows/frmSplash.h"
#include "windows/frmlog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace qlm::test {
namespace {

using KeyboardTest = WindowsTest;

QString LogOf(frmqlmmain& window) { return window.Rules().MainLog().Text; }

TEST_F(KeyboardTest, ArrowKeysMoveAsTheButtonsDoAndDisabledWaysStayShut) {
  frmqlmmain& window = EnterDungeon();  // in the north-west tower: east and south are open
  const QString before = LogOf(window);
  Type(window, Qt::Key_Up);
  Type(window, Qt::Key_Left);
  EXPECT_EQ(LogOf(window), before) << "north and west are walls of the board";

  // The log box has the focus: the arrows are the game's all the same.
  ClickCentreOf(Child<QTextEdit>(window, QStringLiteral("RTB")));
  ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};  // an empty room east of the tower
  Type(window, Qt::Key_Right);
  EXPECT_EQ(Here().Col, 1);
  EXPECT_TRUE(LogOf(window).endsWith(QStringLiteral("EAST\nEmpty._\n")));
  EXPECT_EQ(dice.Left(), 0u) << "the same dice as a click";

  // The keypad's arrow, with the keypad typing digits, back into the tower: No stays.
  boxes_.answers = {MsgAnswer::No};
  Type(window, Qt::Key_4, Qt::KeypadModifier);
  EXPECT_EQ(Here().Col, 0);
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].text, QStringLiteral("Do you want to exit Dungeon?"));
}

TEST_F(KeyboardTest, LettersPressTheirButtonsOnlyWhileTheyCanBePressed) {
  Child<QComboBox>(SetupDialog(), QStringLiteral("Combo1")).setCurrentIndex(1);  // Healing
  QPointer<frmqlmmain> window = &EnterDungeon();
  Type(*window, Qt::Key_D);  // no potion is carried: its button is hidden
  Type(*window, Qt::Key_S);  // a tower cannot be searched: its button is disabled
  EXPECT_TRUE(boxes_.asked.empty());
  boxes_.answers = {MsgAnswer::No};
  Type(*window, Qt::Key_H);
  ASSERT_EQ(boxes_.asked.size(), 1u);
  EXPECT_EQ(boxes_.asked[0].title, QStringLiteral("Healing spell"));

  // After the end of the adventure no key acts any more.
  boxes_.answers = {MsgAnswer::Yes};
  window->close();
  const std::size_t asked = boxes_.asked.size();
  QTest::keyClick(window.data(), Qt::Key_Right);
  QTest::keyClick(window.data(), Qt::Key_H);
  EXPECT_EQ(boxes_.asked.size(), asked);
}

TEST_F(KeyboardTest, TheEncounterWindowTakesALetterPerShownButtonAndEnterForGoOn) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 82}};  // a chest east of the tower
  bool left = false;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    // A chest shows Search and Plunder and Go on.
    const QString before = Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText();
    Type(e, Qt::Key_F);  // no fight here: the button is hidden
    Type(e, Qt::Key_E);
    EXPECT_EQ(Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText(), before);
    dice.Add({0, 16, 0});  // empty
    Type(e, Qt::Key_S);
    EXPECT_TRUE(Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText().endsWith(QStringLiteral("Empty!_\n")));
    EXPECT_TRUE(e.isVisible());
    Type(e, Qt::Key_Return);
    left = !e.isVisible();
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_TRUE(left);
}

// A monster's window opens with no button in focus and no Go on: Enter, Return and
// the keypad's Enter, as a player presses them to leave a box, do nothing there.
TEST_F(KeyboardTest, EnterInAFreshMonsterEncounterNeverFights) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc whose row says "Flee"
  bool quiet = false;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    const QString before = Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText();
    Type(e, Qt::Key_Return);
    Type(e, Qt::Key_Enter, Qt::KeypadModifier);
    quiet = e.isVisible() && Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText() == before;
    EXPECT_EQ(dice.Left(), 0u) << "no die was thrown for a fight";
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));  // the Orc flees
    if (e.isVisible()) ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_TRUE(quiet) << "Enter fought or closed the window";
  EXPECT_TRUE(window->Rules().MainLog().Text.endsWith(QStringLiteral("I attacked the Orc.\nThe Orc fled._\n")));
}

// Tab to a button of the encounter window and Space or Enter presses that button, as
// anywhere else, not Go on: a chest searched from the keyboard keeps its find.
TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedEncounterButton) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}};  // the room east of the tower
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Enter");
    dice.Add({0, 97, 82});  // a chest
    bool searched = false;
    bool left = false;
    ClickWhenShown(*windows_, [&](frmEvent& e) {
      // Whatever fails, the window is left, so that the test goes on.
      struct Leave {
        frmEvent& e;
        ~Leave() {
          if (e.isVisible()) ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
        }
      } leave{e};
      EXPECT_EQ(e.focusWidget(), &Child<QTextEdit>(e, QStringLiteral("rtb2"))) << "no button at the start";
      auto focusOn = [&e](const char* name) {
        auto& button = Child<QPushButton>(e, QLatin1String(name));
        for (int tabs = 0; tabs < 8 && e.focusWidget() != &button; ++tabs) Type(e, Qt::Key_Tab);
        return e.focusWidget() == &button;
      };
      ASSERT_TRUE(focusOn("buttsearch"));
      dice.Add({0, 16, 12});  // gold
      dice.Add({50, 250, 120});
      Type(e, key);
      searched = Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText().contains(QStringLiteral("120 GP"));
      EXPECT_TRUE(e.isVisible()) << "the key pressed Go on";
      ASSERT_TRUE(focusOn("buttcont"));
      Type(e, key);
      left = !e.isVisible();
    });
    ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
    EXPECT_TRUE(searched);
    EXPECT_TRUE(left);
    // Back into the tower, and the next key in the same chest room.
    boxes_.answers = {MsgAnswer::No};
    ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_3")));
  }
  EXPECT_EQ(window->Rules().GoldAmount(), 240);
}

// The setup dialog as a dialog: Enter presses the focused button, or "Enter Dungeon!"
// from anywhere else; Escape presses "Another time...".
TEST_F(KeyboardTest, TheSetupDialogTakesEnterAndEscape) {
  Dialog& dialog = SetupDialog();
  auto& reroll = Child<QPushButton>(dialog, QStringLiteral("Command1"));
  for (int tabs = 0; tabs < 20 && dialog.focusWidget() != &reroll; ++tabs) Type(dialog, Qt::Key_Tab);
  ASSERT_EQ(dialog.focusWidget(), &reroll);
  {
    ScriptedDice dice{{3, 9, 4}, {3, 9, 8}, {3, 9, 8}};
    Type(dialog, Qt::Key_Return);
  }
  EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("Label1")).text(), QStringLiteral("4"));
  EXPECT_EQ(Child<QLabel>(dialog, QStringLiteral("Label4")).text(), QStringLiteral("17"));
  EXPECT_EQ(windows_->MainWindow(), nullptr);

  // A name typed, and Enter in the name box.
  auto& name = Child<QLineEdit>(dialog, QStringLiteral("Text1"));
  ClickCentreOf(name);
  name.selectAll();
  for (const char letter : {'T', 'a', 'm', 's', 'i', 'n'}) QTest::keyClick(dialog.windowHandle(), letter);
  Type(dialog, Qt::Key_Enter, Qt::KeypadModifier);
  frmqlmmain* window = windows_->MainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(State().PlayerName, QStringLiteral("Tamsin"));
  EXPECT_FALSE(dialog.isVisible());

  // Back in the dialog, Escape ends the program.
  window->close();
  ASSERT_TRUE(dialog.isVisible());
  QTimer::singleShot(0, [&] { Type(dialog, Qt::Key_Escape); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(30000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(dialog.isVisible());
}

// Every control a player can meet has a name a screen reader can say.
QStringList Unnamed(QWidget& window) {
  QStringList missing;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QProgressBar*>(w);
    if (!control || !w->isVisible()) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face || face->text(QAccessible::Name).trimmed().isEmpty()) missing << w->objectName();
  }
  return missing;
}

QString NameOf(QWidget& control) { return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name); }

TEST_F(KeyboardTest, EveryControlOfEveryWindowHasAnAccessibleName) {
  EXPECT_EQ(Unnamed(SetupDialog()), QStringList());
  frmSplash splash(*windows_);
  splash.show();
  EXPECT_EQ(Unnamed(splash), QStringList());
  splash.hide();
  frmlog viewer(*windows_);
  viewer.show();
  EXPECT_EQ(Unnamed(viewer), QStringList());
  viewer.hide();
  frmDragon& dragon = windows_->DragonWindow();
  dragon.show();
  EXPECT_EQ(Unnamed(dragon), QStringList());
  dragon.hide();

  QPointer<frmqlmmain> window = &EnterDungeon();
  EXPECT_EQ(Unnamed(*window), QStringList());
  const char* const ways[] = {"North", "East", "South", "West"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(NameOf(Child<QPushButton>(*window, QStringLiteral("buttmove_%1").arg(i))), QLatin1String(ways[i]));
  }
  QAccessibleInterface* board =
      QAccessible::queryAccessibleInterface(&Child<QLabel>(*window, QStringLiteral("Picture1")));
  EXPECT_EQ(board->text(QAccessible::Description),
            QStringLiteral("You stand in a tower, column 1, row 1. Ways open: east, south. 30 turns left. "
                           "The Treasure Chamber lies 5 east and 6 south."));

  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc, who flees at the first blow
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    EXPECT_EQ(Unnamed(e), QStringList());
    EXPECT_EQ(NameOf(Child<QPushButton>(e, QStringLiteral("buttfight"))), QStringLiteral("Fight!"));
    EXPECT_EQ(NameOf(Child<QPushButton>(e, QStringLiteral("buttescape"))), QStringLiteral("Escape!"));
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
    EXPECT_EQ(NameOf(Child<QPushButton>(e, QStringLiteral("buttcont"))), QStringLiteral("Go on"));
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  });
  boxes_.answers = {MsgAnswer::No};  // no Blinding spell
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  QAccessibleInterface* bar =
      QAccessible::queryAccessibleInterface(&Child<QProgressBar>(*window, QStringLiteral("turns")));
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Turns"));
  // The turn bar is read as the turns left, with no value a screen reader would say as a percentage.
  EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("29 turns left."));
  EXPECT_EQ(bar->valueInterface(), nullptr);
  // Back on the main window the map keeps the square to itself, however long the
  // screen reader takes to read it (the announcement says it, after the new lines),
  // and tells it again once the player acts here.
  QTest::qWait(500);
  EXPECT_EQ(board->text(QAccessible::Description), QString());
  Type(*window, Qt::Key_I);
  EXPECT_TRUE(
      board->text(QAccessible::Description).startsWith(QStringLiteral("You stand in a room, column 2, row 1.")));
}

}  // namespace
}  // namespace qlm::test
