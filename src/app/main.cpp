// Quillmere starts here, with the splash screen.

#include "app/EndProgram.h"
#include "app/QuitOnSignals.h"
#include "game/Dice.h"
#include "game/Places.h"
#include "media/Art.h"
#include "media/Resources.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "windows/Windows.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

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

// The dungeon to play: one seed's, or the day's.
const QCommandLineOption& SeedOption() {
  static const QCommandLineOption option(
      QStringLiteral("seed"),
      QCoreApplication::translate("main",
                                  "Play the dungeon of this seed: the same seed and the same choices give "
                                  "the same adventure. The hall of fame shows every adventure's seed."),
      QCoreApplication::translate("main", "number"));
  return option;
}
const QCommandLineOption& DailyOption() {
  static const QCommandLineOption option(
      QStringLiteral("daily"),
      QCoreApplication::translate("main", "Play the dungeon of the day, the same for everyone today."));
  return option;
}

const QCommandLineOption& HallOfFameOption() {
  static const QCommandLineOption option(
      QStringLiteral("hall-of-fame"),
      QCoreApplication::translate("main",
                                  "Opens the hall of fame and the statistics alone, without the splash "
                                  "screen."));
  return option;
}

// The game's options: the dungeon to play, the hall of fame alone; --help and --version
// answer. Anything else is refused before a window opens.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("main",
                                  "A dungeon crawl against the setting sun, played with the mouse or the keys "
                                  "in its windows.\nThe keys and files are described in the manual page "
                                  "quillmere(6)."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(SeedOption());
  parser.addOption(DailyOption());
  parser.addOption(HallOfFameOption());
}

// What the command line asks for: the status to end with at once (-1 to play), and
// the dungeon of the first adventure, when one is chosen.
struct CommandLine {
  int status = -1;
  std::optional<std::uint64_t> seed;
  bool hallOfFame = false;  // the hall of fame alone at start, in place of the splash screen
};

// The options the toolkit takes for itself (QGuiApplication's and QApplication's):
// the game lets them through to the application, which takes them off the command line.
void LetTheToolkitsOptionsThrough(QCommandLineParser& parser) {
  static const char* const withValue[] = {"platform",      "platformpluginpath",
                                          "platformtheme", "plugin",
                                          "display",       "qwindowgeometry",
                                          "geometry",      "qwindowtitle",
                                          "title",         "qwindowicon",
                                          "icon",          "session",
                                          "name",          "style",
                                          "stylesheet",    "qmljsdebugger"};
  static const char* const flags[] = {"reverse", "testability", "nograb", "dograb", "widgetcount", "sync"};
  auto hidden = [&parser](const char* name, const QString& valueName) {
    QCommandLineOption option(QLatin1String(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  for (const char* name : withValue) hidden(name, QStringLiteral("value"));
  for (const char* name : flags) hidden(name, QString());
}

// Reads the command line before anything asks for the window system, so that it
// answers the same where there is no display: --help and --version print and end the
// program; an unknown option or a stray argument is refused with status 1. Returns
// what to play.
CommandLine ReadCommandLine(int argc, char* argv[]) {
  CommandLine line;
  if (argc < 2) return line;
  QCoreApplication probe(argc, argv);
  NameTheProgram();
  qlm::SpeakLanguage(qlm::ChooseLanguage(qlm::WantedLanguages()));
  QCommandLineParser parser;
  // "-platform offscreen", as the toolkit spells its options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  DescribeOptions(parser);
  LetTheToolkitsOptionsThrough(parser);
  QString refused;
  if (!parser.parse(QCoreApplication::arguments())) {
    refused = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    //: On the command line; %1 is what was typed.
    refused = QCoreApplication::translate("main", "Unexpected argument '%1'.").arg(parser.positionalArguments().at(0));
  } else if (parser.isSet(SeedOption()) && parser.isSet(DailyOption())) {
    refused = QCoreApplication::translate("main", "--seed and --daily choose a dungeon each: give one of them.");
  } else if (parser.isSet(SeedOption())) {
    bool ok = false;
    const QString typed = parser.value(SeedOption());
    line.seed = typed.trimmed().toULongLong(&ok);
    //: On the command line; %1 is what was typed after --seed.
    if (!ok || typed.trimmed().startsWith(QLatin1Char('+')))
      refused = QCoreApplication::translate("main", "The seed '%1' is not a whole number from 0 to %2.")
                    .arg(typed)
                    .arg(std::numeric_limits<std::uint64_t>::max());
  } else if (parser.isSet(DailyOption())) {
    line.seed = qlm::DailySeed(QDate::currentDate());
  }
  if (!refused.isEmpty()) {
    //: On the command line; %1 is the reason the options were refused.
    const QString refusal =
        QCoreApplication::translate("main", "quillmere: %1\nTry 'quillmere --help' for the options.");
    std::fprintf(stderr, "%s\n", qPrintable(refusal.arg(refused)));
    line.status = 1;
    return line;
  }
  for (const char* answered : {"help", "help-all", "version"}) {
    if (parser.isSet(QLatin1String(answered))) parser.process(probe);  // prints and ends the program
  }
  line.hallOfFame = parser.isSet(HallOfFameOption());
  return line;
}

// The run, from the splash screen until the last window goes; every window of the game
// is gone when it returns.
int Play(const std::optional<std::uint64_t>& seed, bool hallOfFame) {
  qlm::Windows windows(qlm::HighScoreFile::DefaultPath());
  windows.State().Seed = seed;
  if (hallOfFame) {
    windows.HighScore().CreateDefault();  // as the splash screen would, for the setup dialog it may lead to
    windows.OpenHallOfFame(true);
    return QApplication::exec();
  }
  qlm::frmSplash splash(windows);  // loading it makes sure the high-score file exists
  splash.show();
  splash.activateWindow();
  // Folders left by runs that were killed are swept once the splash screen is up.
  QTimer::singleShot(0, [] { qlm::RemoveStaleTempFolders(); });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.status >= 0) return line.status;
  QApplication app(argc, argv);
  NameTheProgram();
  // The player's language, when the game speaks it; English otherwise.
  qlm::SpeakLanguage(qlm::ChooseLanguage(qlm::WantedLanguages()));
  QApplication::setWindowIcon(qlm::Art::AppIcon());  // every window without an icon of its own
  // The faces are registered once the event loop runs: registering one loads the font
  // database, which takes longer than all the rest of the start, and by then the first
  // window is on its way to the screen. The registration comes before that window
  // measures or paints a caption, since it was asked for first.
  QMetaObject::invokeMethod(
      &app, [] { qlm::RegisterFonts(); }, Qt::QueuedConnection);
  qlm::QuitOnSignals();
  return qlm::EndProgram(Play(line.seed, line.hallOfFame));
}
