// The program's command line, as a player types it: --help and --version answer and
// end the program, even where there is no display; any other option is refused before
// a window opens.

#include "support/Locations.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct GameRun {
  int exitCode = -1;
  QString out, err;
  bool wroteHighScore = false;  // the splash screen's load writes it: a window was made
};

// Runs the game with a home of its own; `display` false takes away every display.
GameRun RunGame(const QStringList& arguments, bool display) {
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  if (display) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  }
  QProcess game;
  game.setProcessEnvironment(environment);
  game.start(qlm::test::GameProgram(), arguments);
  GameRun run;
  if (!game.waitForFinished(120000)) {
    game.kill();
    game.waitForFinished();
    run.err = QStringLiteral("still running");
    return run;
  }
  run.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
  run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
  run.err += QString::fromLocal8Bit(game.readAllStandardError());
  run.wroteHighScore = QFile::exists(home.filePath(QStringLiteral("data/Quillmere/Quillmere/qlm.ini")));
  return run;
}

TEST(CommandLineTest, HelpAndVersionAnswerWithoutADisplay) {
  const struct {
    QStringList arguments;
    QString printed;
  } cases[] = {
      {{QStringLiteral("--help")}, QStringLiteral("--version")},
      {{QStringLiteral("-h")}, QStringLiteral("--help")},
      {{QStringLiteral("--version")}, QStringLiteral("Quillmere " QLM_VERSION "\n")},
      {{QStringLiteral("-v")}, QStringLiteral("Quillmere " QLM_VERSION "\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const GameRun run = RunGame(c.arguments, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.printed)) << run.out.toStdString();
    EXPECT_FALSE(run.wroteHighScore);
  }
}

// Refused the same with a display and without one, before a window opens.
TEST(CommandLineTest, AnUnknownOptionOrAStrayArgumentIsRefusedBeforeAWindowOpens) {
  const struct {
    QStringList typed;
    QString reason;
  } cases[] = {
      {{"--fullscreen"}, QStringLiteral("Unknown option 'fullscreen'.")},
      {{"-x"}, QStringLiteral("Unknown option 'x'.")},
      {{"dungeon.bsm"}, QStringLiteral("Unexpected argument 'dungeon.bsm'.")},
      {{"--seed", "12a"}, QStringLiteral("The seed '12a' is not a whole number from 0 to 18446744073709551615.")},
      {{"--seed", "-1"}, QStringLiteral("The seed '-1' is not a whole number")},
      {{"--seed=18446744073709551616"}, QStringLiteral("The seed '18446744073709551616' is not a whole number")},
      {{"--seed"}, QStringLiteral("Missing value after '--seed'.")},
      {{"--seed", "7", "--daily"}, QStringLiteral("--seed and --daily choose a dungeon each: give one of them.")},
  };
  for (const auto& c : cases) {
    for (const bool display : {true, false}) {
      SCOPED_TRACE(c.typed.join(QLatin1Char(' ')).toStdString() + (display ? " with a display" : " without a display"));
      const GameRun run = RunGame(c.typed, display);
      EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(QStringLiteral("quillmere --help"))) << run.err.toStdString();
      EXPECT_FALSE(run.wroteHighScore) << "no window was made";
    }
  }
  // The toolkit's own options are not the game's to refuse: the help still answers,
  // in both spellings, without a display.
  for (const QStringList& typed :
       {QStringList{"-style", "fusion", "--help"}, QStringList{"--platform=offscreen", "-reverse", "--help"}}) {
    SCOPED_TRACE(typed.join(' ').toStdString());
    const GameRun run = RunGame(typed, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("--version"))) << run.out.toStdString();
  }
}

}  // namespace
