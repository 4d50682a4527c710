// The encounter window played through its widgets: a clip in the video area, and an
// adventure that ends inside the window.

#include "WindowsFixture.h"

#include "media/ClipDecoder.h"
#include "media/Resources.h"
#include "windows/frmEvent.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace qlm::test {
namespace {

using EncounterWindowTest = WindowsTest;

TEST_F(EncounterWindowTest, AnOrcsClipLoopsUntilItFlees) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc whose row says "Flee"
  bool played = false;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Orc"));
    // Longer than the one-second clip: it has begun again.
    played = WaitUntil([&] { return e.Player().FramesShown() > 30 && e.Player().IsPlaying(); });
    EXPECT_TRUE(Child<QWidget>(e, QStringLiteral("Frame")).isVisible());
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
    EXPECT_FALSE(e.Player().IsOpen()) << "the fleeing Orc takes its clip with it";
    EXPECT_TRUE(Child<QLabel>(e, QStringLiteral("ImgEvent")).isVisible());
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_TRUE(played) << "the clip looped in the video area";
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
  EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::Files).isEmpty()) << "no temporary file is left";
  EXPECT_TRUE(window->Rules().MainLog().Text.endsWith(QStringLiteral("I attacked the Orc.\nThe Orc fled._\n")));
}

// Without Qt's JPEG reader, which decodes the clips: the player hears of it once, the
// video area stays grey, and the encounters are played to Go on all the same.
TEST_F(EncounterWindowTest, WithoutTheClipDecoderTheEncounterGoesOnInAGreyArea) {
  SetJpegReaderMissingForTests(true);
  struct Restore {
    ~Restore() { SetJpegReaderMissingForTests(false); }
  } restore;
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc whose row says "Flee"
  const auto fightAndGoOn = [&](frmEvent& e) {
    QWidget& frame = Child<QWidget>(e, QStringLiteral("Frame"));
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(e.Player().IsOpen());
    const QImage shot = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixel(shot.width() / 2, shot.height() / 2), qRgb(192, 192, 192));
    EXPECT_EQ(shot.pixel(3, 3), qRgb(192, 192, 192));
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  };
  ClickWhenShown(*windows_, fightAndGoOn, 300);
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  // The boxes about clips (the Orc may bring the Blinding spell's question too).
  const auto aboutClips = [this] {
    std::vector<QString> texts;
    for (const auto& box : boxes_.asked) {
      if (box.text.contains(QLatin1String("clips"))) texts.push_back(box.text);
    }
    return texts;
  };
  ASSERT_EQ(aboutClips().size(), 1u);
  const QString text = aboutClips().front();
  EXPECT_EQ(text, QStringLiteral("The encounter clips cannot be shown:\nQt's JPEG image reader is not installed\n"
                                 "The encounters go on without them."));
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
  EXPECT_TRUE(window->Rules().MainLog().Text.endsWith(QStringLiteral("I attacked the Orc.\nThe Orc fled._\n")));

  // Back into the tower (staying in the dungeon) and out again: the next Orc comes
  // without a second message.
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_3")));
  dice.Add({{0, 97, 51}, {1, 15, 13}});
  ClickWhenShown(*windows_, fightAndGoOn, 300);
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_EQ(aboutClips().size(), 1u) << "no second message";
  EXPECT_EQ(dice.Left(), 0u);
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
  EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::Files).isEmpty()) << "no temporary file is left";
}

TEST_F(EncounterWindowTest, DeathInAFightReturnsCleanlyToTheSetupDialog) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  Edit(window->Rules()).Life().SetPoints(1);
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 1}};  // an Orc that fights
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));
    dice.Add({{1, 10, 1}, {1, 12, 1}, {1, 12, 12}});  // the Orc's blow lands
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcomb")));
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));

  ASSERT_GE(boxes_.asked.size(), 2u);
  EXPECT_EQ(boxes_.asked[1].text, QStringLiteral("You die...")) << "after the Blinding question, answered No";
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
  EXPECT_EQ(windows_->MainWindow(), nullptr);
  EXPECT_TRUE(SetupDialog().isVisible());
  EXPECT_FALSE(windows_->EncounterWindow().Player().IsOpen());
  EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::Files).isEmpty());
  LetClosedWindowsGo();
  EXPECT_TRUE(window.isNull());

  dice.Discard();
}

TEST_F(EncounterWindowTest, TheNextAdventureAfterADeathInAFightStartsAfresh) {
  {
    QPointer<frmqlmmain> window = &EnterDungeon();
    Edit(window->Rules()).Life().SetPoints(1);
    ScriptedDice dice{{0, 114, 0}, {0, 97, 55}, {1, 12, 12}};  // a sneak attack that kills
    ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
    LetClosedWindowsGo();
    EXPECT_TRUE(window.isNull());
  }
  frmqlmmain& next = EnterDungeon();
  EXPECT_TRUE(next.Rules().Running());
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
}

// A chest searched through the window: the gold found shows on the main window while
// the encounter window is still open, the picture at its own size, every button
// answers at its centre.
TEST_F(EncounterWindowTest, WhatTheEncounterChangesShowsAtOnceOnTheMainWindow) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 82}};  // a chest east of the tower
  QString goldWhileOpen;
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Chest"));
    EXPECT_TRUE(e.windowFlags() & Qt::Tool);
    EXPECT_FALSE(e.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(e.windowHandle()->transientParent(), window->windowHandle()) << "owned by the main window";
    EXPECT_EQ(Child<QLabel>(e, QStringLiteral("ImgEvent")).pixmap().size(), QSize(320, 193));
    EXPECT_EQ(ButtonsMissedAtTheirCentre(e), QStringList());
    dice.Add({{0, 16, 12}, {50, 250, 51}});
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttsearch")));
    goldWhileOpen = Child<QLabel>(*window, QStringLiteral("LblGold")).text();
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_EQ(goldWhileOpen, QStringLiteral("51"));
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
}

// The window system showing the window again (after it was iconified) starts nothing:
// no new reaction row is drawn, the clip goes on.
TEST_F(EncounterWindowTest, AShowByTheWindowSystemDoesNotStartTheEncounterAgain) {
  QPointer<frmqlmmain> window = &EnterDungeon();
  ScriptedDice dice{{0, 114, 0}, {0, 97, 51}, {1, 15, 13}};  // an Orc
  ClickWhenShown(*windows_, [&](frmEvent& e) {
    const QString before = Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText();
    QShowEvent again;
    QSpontaneKeyEvent::setSpontaneous(&again);
    QApplication::sendEvent(&e, &again);
    EXPECT_EQ(Child<QTextEdit>(e, QStringLiteral("rtb2")).toPlainText(), before);
    EXPECT_TRUE(e.Player().IsOpen()) << "the clip goes on";
    EXPECT_EQ(dice.Left(), 0u);
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttfight")));  // the Orc flees
    ClickCentreOf(Child<QPushButton>(e, QStringLiteral("buttcont")));
  });
  ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  EXPECT_EQ(windows_->ShownEncounterWindow(), nullptr);
}

// Once its adventure is gone, the encounter window's rules point at nothing, and a
// late click in them does nothing.
TEST_F(EncounterWindowTest, TheEncounterForgetsAnAdventureThatIsGone) {
  {
    QPointer<frmqlmmain> window = &EnterDungeon();
    Edit(window->Rules()).Life().SetPoints(1);
    ScriptedDice dice{{0, 114, 0}, {0, 97, 55}, {1, 12, 12}};  // a sneak attack that kills
    ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
    LetClosedWindowsGo();
    ASSERT_TRUE(window.isNull());
  }
  Encounter& rules = windows_->EncounterWindow().Rules();
  EXPECT_EQ(rules.MainWindow(), nullptr);
  rules.buttfight_Click();
  rules.buttsearch_Click();
  EXPECT_FALSE(windows_->EncounterWindow().isVisible());
}

}  // namespace
}  // namespace qlm::test
