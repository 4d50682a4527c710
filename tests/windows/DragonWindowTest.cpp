// The dragon window: its layout, what sends it away, and the waking Dragon played
// through the main window.

#include "app/WindowsFixture.h"
#include "support/PositionEditor.h"
#include "windows/frmDragon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace qlm::test {
namespace {

// Sends a left press and then a release straight to the widget with sendEvent. The point is in the
// widget's own coordinates, and the global position comes from mapToGlobal.
void Click(QWidget& widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

// Only a press is sent, no release. The text goes with it, and Shift alone carries none.
void Press(QWidget& widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
}

class DragonWindowTest : public ::testing::Test {
 protected:
  QImage picture{356, 451, QImage::Format_RGB32};
  frmDragon dragon{picture};
  void SetUp() override { picture.fill(Qt::red); }
};

// The caption sits below the picture: its top at 454 lies past the picture's 451 rows.
TEST_F(DragonWindowTest, LayoutAndCaption) {
  EXPECT_EQ(dragon.windowTitle(), QStringLiteral(" "));
  EXPECT_EQ(dragon.size(), QSize(357, 494));
  const auto& label = *dragon.findChild<QLabel*>(QStringLiteral("Label1"));
  EXPECT_EQ(label.text(), QStringLiteral("The Dragon wakes up!"));
  EXPECT_EQ(label.geometry(), QRect(0, 454, 357, 37));
  EXPECT_TRUE(label.font().bold());
  EXPECT_TRUE(dragon.isModal());
}

TEST_F(DragonWindowTest, ClicksOnThePictureAndCharacterKeysSendItAway) {
  struct Case {
    const char* what;
    std::function<void(frmDragon&)> act;
    bool hides;
  };
  // The picture point (170, 200) lies inside the 356 x 451 picture. A click on the caption label,
  // keys without text and Shift alone all leave the window up.
  const Case cases[] = {
      {"click on the picture",
       [](frmDragon& d) {
         Click(d, {170, 200});
       },
       true},
      {"click on the caption line",
       [](frmDragon& d) {
         Click(*d.findChild<QLabel*>("Label1"), {50, 10});
       },
       false},
      {"a letter", [](frmDragon& d) { Press(d, Qt::Key_A, "a"); }, true},
      {"Enter", [](frmDragon& d) { Press(d, Qt::Key_Return, "\r"); }, true},
      {"Escape", [](frmDragon& d) { Press(d, Qt::Key_Escape, QString(QChar(27))); }, true},
      {"Shift alone", [](frmDragon& d) { Press(d, Qt::Key_Shift, QString()); }, false},
  };
  // The window is shown again before each case, so every case starts visible whatever the one
  // before it did.
  for (const Case& c : cases) {
    dragon.show();
    c.act(dragon);
    EXPECT_EQ(dragon.isVisible(), !c.hides) << c.what;
  }
}

// Through the window: only the left button sends the Dragon away.
TEST_F(DragonWindowTest, OnlyALeftClickOnThePictureSendsItAway) {
  dragon.show();
  // ClickAt goes through the window, unlike Click, which sends events straight to a widget. Right
  // and middle clicks on the picture both leave the Dragon up.
  ClickAt(dragon, {170, 200}, Qt::RightButton);
  ClickAt(dragon, {170, 200}, Qt::MiddleButton);
  EXPECT_TRUE(dragon.isVisible());
  // y 470 falls in the caption's band from 454 to 491.
  ClickAt(dragon, {170, 470});  // the caption line
  EXPECT_TRUE(dragon.isVisible());
  ClickAt(dragon, {170, 200});
  EXPECT_FALSE(dragon.isVisible());
}

using WakingDragonTest = WindowsTest;

// Puts the adventurer with 700 gold on square (5, 6). The button and window state are then brought
// in line with the edited position before the search click.
TEST_F(WakingDragonTest, TheFireBurnsOnlyAfterTheWindowIsGone) {
  frmqlmmain& window = EnterDungeon();
  Adventure& rules = window.Rules();
  rules.SetGold(700);
  Edit(rules).Board().Current() = rules.Board().At(5, 6);
  rules.SetArrowButtons();
  window.Sync();

  bool dragonWasShown = false;
  // A zero-delay timer runs only once an event loop spins, which here is the loop of the modal
  // dragon window the search click opens. The checks therefore see the state while the Dragon is
  // on screen.
  QTimer::singleShot(0, [&] {
    CheckInsideModal([&] {
      frmDragon& dragon = windows_->DragonWindow();
      dragonWasShown = dragon.isVisible();
      // What the player sees behind the Dragon: the gold gone, the fire not yet felt.
      EXPECT_EQ(Child<QLabel>(window, QStringLiteral("LblGold")).text(), QStringLiteral("0"));
      const QString log = Child<QTextEdit>(window, QStringLiteral("RTB")).toPlainText();
      // The trailing underscore marks the line still being written, and no LP line has been added
      // yet, so the fire has not been felt.
      EXPECT_TRUE(log.endsWith(QStringLiteral("The Dragon woke up! I dropped all my gold._\n")));
      // A space is a character key, so it sends the window away and lets the search go on.
      Press(dragon, Qt::Key_Space, QStringLiteral(" "));
    });
  });
  // Two rolls, asked for in this order: RandomRange(0, 7) gets 7, then a d12 gets 3, the 3 LP the
  // log shows lost. Leaving either roll unused fails the test when the dice are destroyed.
  ScriptedDice dice{{0, 7, 7}, {1, 12, 3}};
  ClickCentreOf(Child<QPushButton>(window, QStringLiteral("buttsearch")));

  // This is true only if the timer's checks really ran while the window was visible.
  EXPECT_TRUE(dragonWasShown);
  EXPECT_FALSE(windows_->DragonWindow().isVisible());
  // After the window closes, the underscore moves to a new last line carrying the 3 LP loss.
  EXPECT_TRUE(Child<QTextEdit>(window, QStringLiteral("RTB"))
                  .toPlainText()
                  .endsWith(QStringLiteral("The Dragon woke up! I dropped all my gold.\nI lost 3 LP._\n")));
  EXPECT_FALSE(Child<QPushButton>(window, QStringLiteral("buttsearch")).isEnabled());
}

}  // namespace
}  // namespace qlm::test
