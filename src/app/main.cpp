// Quillmere starts here, with the splash screen.

#include "app/EndProgram.h"
#include "app/QuitOnSignals.h"
#include "app/Windows.h"
#include "app/frmSplash.h"
#include "game/Places.h"
#include "media/Art.h"
#include "media/Resources.h"
#include "ui/Fonts.h"
#include "ui/Language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

namespace {

// The names the program goes by. The window class on X11 is the application's name,
// which the menu entry names as StartupWMClass; on Wayland the application id is the
// menu entry's own name.
void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QLM_VERSION));
  QGuiApplication::setDesktopFileName(qlm::kApplicationId);
}

// The game takes no options of its own: --help and --version answer, anything else is
// refused before a window opens.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "A dungeon crawl against the setting sun, played with the mouse or the keys "
                                  "in its windows.\nThe keys and files are described in the manual page "
                                  "quillmere(6)."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// --help and --version are answered before the window system is asked for, so that they
// work where there is no display; they print and end the program. Anything else
// waits for the application, which takes the toolkit's own options (-platform, -style,
// ...) off the command line first.
void AnswerHelpOrVersion(int argc, char* argv[]) {
  if (argc < 2) return;
  QCoreApplication probe(argc, argv);
  NameTheProgram();
  qlm::SpeakLanguage(qlm::ChooseLanguage(qlm::WantedLanguages()));
  QCommandLineParser parser;
  DescribeOptions(parser);
  // The toolkit's options are not known yet: a command line holding one waits.
  if (!parser.parse(QCoreApplication::arguments())) return;
  for (const char* answered : {"help", "help-all", "version"}) {
    if (parser.isSet(QLatin1String(answered))) parser.process(probe);
  }
}

// The run, from the splash screen until the last window goes; every window of the game
// is gone when it returns.
int Play() {
  qlm::Windows windows(qlm::HighScoreFile::DefaultPath());
  qlm::frmSplash splash(windows);  // loading it makes sure the high-score file exists
  splash.show();
  splash.activateWindow();
  // Folders left by runs that were killed are swept once the splash screen is up.
  QTimer::singleShot(0, [] { qlm::RemoveStaleTempFolders(); });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  AnswerHelpOrVersion(argc, argv);
  QApplication app(argc, argv);
  NameTheProgram();
  // The player's language, when the game speaks it; English otherwise.
  qlm::SpeakLanguage(qlm::ChooseLanguage(qlm::WantedLanguages()));
  {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
      //: On the command line; %1 is the reason the options were refused.
      const QString refusal =
          QCoreApplication::translate("main", "quillmere: %1\nTry 'quillmere --help' for the options.");
      std::fprintf(stderr, "%s\n", qPrintable(refusal.arg(parser.errorText())));
      return qlm::EndProgram(1);
    }
    parser.process(app);  // answers --help and --version after the toolkit's options
  }
  QApplication::setWindowIcon(qlm::Art::AppIcon());  // every window without an icon of its own
  qlm::RegisterFonts();
  qlm::QuitOnSignals();
  return qlm::EndProgram(Play());
}
