// The main of every test program: a QApplication on the offscreen platform (or on a
// Wayland compositor of its own, for the programs that test that), a fixed locale, so
// that grouped gold amounts read 1,500 whatever the machine says, and a home of its
// own, so that no test reads or writes the files of the user who runs it (settings,
// the file dialogs' history, the high score in the data folder, the temporary
// folders). A watchdog closes a modal window that nobody closes and fails the test, so
// that a test never waits for ever.

#include "support/Patience.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef QLM_TEST_WAYLAND
#include "app/EndProgram.h"
#include "support/HeadlessCompositor.h"
#endif

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QLM_TEST_SCALE_FACTOR
  // The programs that test the windows on a dense screen: Qt scales everything as a
  // desktop set to that many device pixels per pixel does.
  qputenv("QT_SCALE_FACTOR", QLM_TEST_SCALE_FACTOR);
#endif
  // Static, so that it outlives the run folder the game makes in it on first use.
  static QTemporaryDir home;
  if (!home.isValid()) {
    fprintf(stderr, "cannot make a temporary home for the tests\n");
    return 2;
  }
  qputenv("HOME", home.path().toLocal8Bit());
  // The game's temporary folders too, so that sweeping them never meets a real run's.
  const QString temp = home.filePath(QStringLiteral("tmp"));
  QDir().mkpath(temp);
  qputenv("TMPDIR", temp.toLocal8Bit());
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    qunsetenv(folder);
  }
#ifdef QLM_TEST_WAYLAND
  // The programs that test the windows on Wayland: a compositor of their own, which
  // the application connects to when it is made.
  static qlm::test::HeadlessCompositor compositor;
  if (!compositor.Error().empty()) {
    fprintf(stderr, "no Wayland compositor for the tests: %s\n", compositor.Error().c_str());
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "wayland");
#endif
  // English, whatever language the machine's user speaks: the game loads a translation
  // only when asked to, and a test that plays in another language asks for it.
  qputenv("LANGUAGE", "en");
  QStandardPaths::setTestModeEnabled(true);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const qlm::test::ModalWindowWatch watch;
  const int result = RUN_ALL_TESTS();
#ifdef QLM_TEST_WAYLAND
  // Where the application cannot be destroyed safely the program ends without the
  // statics' destructors: the home, with the compositor's folder in it, goes now, and
  // the compositor ends with the program.
  if (!qlm::ApplicationCanBeDestroyed()) home.remove();
  return qlm::EndProgram(result);
#else
  return result;
#endif
}
