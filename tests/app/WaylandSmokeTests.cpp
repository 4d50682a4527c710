// The game on a Wayland compositor (Weston's headless backend), through Qt's Wayland
// platform: the installed program starts, shows its window under the menu entry's
// name and ends on SIGTERM; a step is walked through the windows and the title bar's
// maximise is asked of every window on the way, and the game keeps running.

#include "WindowsFixture.h"

#include "app/QuitOnSignals.h"
#include "game/Places.h"
#include "support/Locations.h"
#include "windows/frmDragon.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <unistd.h>
#include <csignal>

namespace qlm::test {
namespace {

TEST(WaylandGame, StartsUnderTheMenuEntrysNameAndEndsOnSigterm) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));  // the requests, on stderr
  // Freed memory filled with a pattern: memory used after it was freed, as the game
  // ends, then hangs or aborts the game every time instead of once in dozens of runs
  // on a busy machine.
  environment.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.perturb=64"));
  const QTemporaryDir temp;  // where the game makes its run's folder
  ASSERT_TRUE(temp.isValid());
  environment.insert(QStringLiteral("TMPDIR"), temp.path());
  game.setProcessEnvironment(environment);
  game.start(GameProgram(), {});
  ASSERT_TRUE(game.waitForStarted(60000)) << game.errorString().toStdString();

  // The splash screen is up once its surface carries the application id and a frame.
  const QString id = QStringLiteral("set_app_id(\"") + kApplicationId + QStringLiteral("\")");
  QString requests;
  const bool shown = QTest::qWaitFor(
      [&] {
        requests += QString::fromLocal8Bit(game.readAllStandardError());
        const qsizetype named = requests.indexOf(id);
        return named >= 0 && requests.indexOf(QStringLiteral(".commit()"), named) > named;
      },
      60000);
  EXPECT_TRUE(shown) << "no window named " << id.toStdString() << " was shown:\n" << requests.right(3000).toStdString();
  ASSERT_EQ(game.state(), QProcess::Running);

  ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
  ASSERT_TRUE(game.waitForFinished(60000)) << "the game did not end on SIGTERM";
  // What the game said last tells why it did not end well (an abort names its cause there).
  const QString said = QString::fromLocal8Bit(game.readAllStandardError());
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << said.right(3000).toStdString();
  EXPECT_EQ(game.exitCode(), 0) << said.right(3000).toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("Protocol error")));
  EXPECT_TRUE(QDir(temp.path()).isEmpty()) << "the run's folder was left behind";
}

// Asks the window for the maximised state, as the title bar's button does, and waits
// until the compositor has let it go back to its size.
void MaximiseAndWaitForItsSize(QWidget& window) {
  SCOPED_TRACE(window.objectName().toStdString());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
  const QSize size = window.size();
  window.windowHandle()->setWindowStates(Qt::WindowMaximized);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 30000)) << "the compositor maximised it";
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return window.windowState() == Qt::WindowNoState && window.size() == size; }, 60000));
}

using WaylandWindowsTest = WindowsTest;

TEST_F(WaylandWindowsTest, AStepIsWalkedEveryWindowIsMaximisedAndSigtermEndsTheGame) {
  QuitOnSignals();
  frmSplash splash(*windows_);
  splash.show();
  MaximiseAndWaitForItsSize(splash);
  ClickAt(splash, QPoint(100, 100));
  EXPECT_FALSE(splash.isVisible());

  MaximiseAndWaitForItsSize(SetupDialog());
  ClickCentreOf(Child<QPushButton>(SetupDialog(), QStringLiteral("OKButton")));
  frmqlmmain* window = windows_->MainWindow();
  ASSERT_NE(window, nullptr);
  MaximiseAndWaitForItsSize(*window);
  {
    ScriptedDice dice{{0, 114, 0}, {0, 97, 0}, {0, 5, 1}};  // an empty room east of the tower
    ClickCentreOf(Child<QPushButton>(*window, QStringLiteral("buttmove_1")));
  }
  EXPECT_EQ(Here().Col, 1);

  // The other windows, shown for the moment, and a message box.
  const std::vector<QWidget*> others = {&windows_->EncounterWindow(), &windows_->DragonWindow()};
  for (QWidget* other : others) {
    other->show();
    MaximiseAndWaitForItsSize(*other);
    other->hide();
  }
  bool boxChecked = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    MaximiseAndWaitForItsSize(*box);
    boxChecked = true;
    box->accept();
  });
  QtMessageBoxes().Ask(window, QStringLiteral("Do you want to exit Dungeon?"), MsgButtons::OKOnly,
                       QStringLiteral("Tower"));
  EXPECT_TRUE(boxChecked);

  // SIGTERM ends the event loop, as it ends the game.
  QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace qlm::test
