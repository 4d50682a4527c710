// qlm_autoplay: plays many adventures at random against the rules, checks the
// game's invariants after every step, and prints the odds of the dungeon.
//
//   qlm_autoplay --count 20000                 all three strategies in turn
//   qlm_autoplay --count 1000 --strategy chamber --seed 7
//   qlm_autoplay --replay 12345 --strategy search   one adventure, step by step

#include "Autoplay.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <vector>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace qlm::autoplay;

// Which adventure is under way, for a crash that leaves no time to say more.
char g_current[256] = "";

// Writes the adventure under way to stderr with the bare write() call, without stdio or Qt,
// because it runs from a fatal signal or the sanitizer's death callback. An empty g_current
// (before the first adventure and after the last) says nothing.
extern "C" void SayWhichAdventure() {
  if (g_current[0] != '\0') {
    const ssize_t written = write(STDERR_FILENO, g_current, std::strlen(g_current));
    (void)written;
  }
}

// Names the adventure, then puts the default action back and raises the signal again, so the
// process still dies of the same signal (same exit status, same core) instead of returning into
// the faulting code.
extern "C" void OnFatalSignal(int signal) {
  SayWhichAdventure();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The figures of one strategy.
struct Tally {
  // Each Add counts one adventure in exactly one of tower, sunset and killed, so the three always
  // add up to adventures.
  long adventures = 0;
  long tower = 0;
  long sunset = 0;
  long killed = 0;
  std::map<QString, long> causes;
  std::vector<std::int32_t> gold;  // carried out through a tower
  long encounters = 0;
  long wakings = 0;

  // Tower is tested first, so a sunset that finds the adventurer in a tower counts as out through
  // a tower. Only the killed are kept by cause, keyed by its exact text.
  void Add(const Outcome& outcome) {
    ++adventures;
    if (outcome.tower) {
      ++tower;
      gold.push_back(outcome.gold);
    } else if (outcome.sunset) {
      ++sunset;
    } else {
      ++killed;
      ++causes[outcome.cause];
    }
    encounters += outcome.encounters;
    wakings += outcome.dragonWakings;
  }
};

// A fixed English locale, so the figures look the same on any machine: 12345.678 with one decimal
// gives "12,345.7".
QString Number(double value, int decimals = 0) {
  QLocale english(QLocale::English, QLocale::UnitedStates);
  return english.toString(value, 'f', decimals);
}

QString Share(long part, long whole) {
  return whole == 0 ? QStringLiteral("-") : Number(100.0 * part / whole, 1) + QStringLiteral(" %");
}

// Prints Markdown tables. The map keeps the strategies in the enum's order, and only those that
// finished at least one adventure appear.
void PrintTable(const std::map<Strategy, Tally>& tallies) {
  std::printf(
      "| strategy | adventures | out through a tower | killed | sunset | gold at the exit: mean | median | "
      "90th percentile | max | encounters per adventure | Dragon wakings per adventure |\n");
  std::printf("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const auto& [strategy, t] : tallies) {
    // A sorted copy, since the tallies are const and the percentiles need the order.
    std::vector<std::int32_t> gold = t.gold;
    std::sort(gold.begin(), gold.end());
    double mean = 0;
    for (std::int32_t g : gold) mean += g;
    // Nearest rank, without interpolation: index floor(q * n), held below n. With 10 golds, 0.5
    // gives index 5 (the sixth smallest) and 0.9 gives index 9 (the largest). With one gold, every
    // q gives that gold.
    const auto at = [&gold](double q) {
      if (gold.empty()) return QStringLiteral("-");
      const std::size_t i = std::min(gold.size() - 1, static_cast<std::size_t>(q * static_cast<double>(gold.size())));
      return Number(gold[i]);
    };
    // The gold columns cover only the adventures out through a tower. Encounters and wakings are
    // averaged over every adventure.
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", StrategyName(strategy),
                qPrintable(Number(t.adventures)), qPrintable(Share(t.tower, t.adventures)),
                qPrintable(Share(t.killed, t.adventures)), qPrintable(Share(t.sunset, t.adventures)),
                qPrintable(gold.empty() ? QStringLiteral("-") : Number(mean / static_cast<double>(gold.size()))),
                qPrintable(at(0.5)), qPrintable(at(0.9)),
                qPrintable(gold.empty() ? QStringLiteral("-") : Number(gold.back())),
                qPrintable(Number(static_cast<double>(t.encounters) / std::max(1L, t.adventures), 2)),
                qPrintable(Number(static_cast<double>(t.wakings) / std::max(1L, t.adventures), 3)));
  }

  // Deaths by cause, the most deadly first, as shares of all adventures.
  std::map<QString, long> total;
  for (const auto& [strategy, t] : tallies) {
    for (const auto& [cause, n] : t.causes) total[cause] += n;
  }
  if (total.empty()) return;
  std::vector<std::pair<long, QString>> order;
  // The count is negated so that an ascending sort puts the deadliest cause first. Ties fall back
  // to the cause's text.
  for (const auto& [cause, n] : total) order.emplace_back(-n, cause);
  std::sort(order.begin(), order.end());
  std::printf("\n| killed by |");
  for (const auto& [strategy, t] : tallies) std::printf(" %s |", StrategyName(strategy));
  std::printf("\n|---|");
  // One alignment cell for each strategy column.
  for (std::size_t i = 0; i < tallies.size(); ++i) std::printf("--:|");
  std::printf("\n");
  for (const auto& [minus, cause] : order) {
    std::printf("| %s |", qPrintable(cause));
    for (const auto& [strategy, t] : tallies) {
      const auto found = t.causes.find(cause);
      // A cause a strategy never met prints as 0.0 %. The shares are of all that strategy's
      // adventures, not of its deaths.
      std::printf(" %s |", qPrintable(Share(found == t.causes.end() ? 0 : found->second, t.adventures)));
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plays adventures at random against the game's rules, checking the game's invariants after every step.\n"
      "Adventure k of a run has the seed <seed> + k and the strategies take turns. A broken invariant prints the\n"
      "seed, the strategy and the end of the log, and the program exits with 1. At the end: a table per strategy.\n"
      "Strategies: random (any control, any answer), chamber (head for the Treasure Chamber, plunder, go home),\n"
      "search (search every room, explore, go home)."));
  // Help is an ordinary option, handled by hand below, because the parser runs before any
  // application object exists.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  const QCommandLineOption count({QStringLiteral("count"), QStringLiteral("adventures")},
                                 QStringLiteral("How many adventures to play (default 1000)."), QStringLiteral("n"),
                                 QStringLiteral("1000"));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed of the first adventure (default 1)."),
                                QStringLiteral("seed"), QStringLiteral("1"));
  const QCommandLineOption strategy(QStringLiteral("strategy"),
                                    QStringLiteral("random, chamber, search or all (default all)."),
                                    QStringLiteral("name"), QStringLiteral("all"));
  const QCommandLineOption replay(
      QStringLiteral("replay"),
      QStringLiteral("Play the adventure of this seed alone, printing every step and its log."),
      QStringLiteral("seed"));
  const QCommandLineOption progress(QStringLiteral("progress"),
                                    QStringLiteral("Say on stderr how far the run is, every n adventures."),
                                    QStringLiteral("n"), QStringLiteral("0"));
  // Not const, since its flags are set next.
  QCommandLineOption breakInvariant(QStringLiteral("break-invariant"),
                                    QStringLiteral("Self-test: spoil the gold after three actions."));
  breakInvariant.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions({help, count, seed, strategy, replay, progress, breakInvariant});
  // Read before anything is made, so that every way out leaves nothing behind.
  QStringList arguments;
  // The arguments are built from argv by hand, and parse() is used rather than process(), because
  // no application exists yet and a bad line must return 2, not exit.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    std::fprintf(
        stderr, "qlm_autoplay: %s (see --help)\n",
        qPrintable(parser.errorText().isEmpty() ? QStringLiteral("unexpected arguments") : parser.errorText()));
    return 2;
  }
  if (parser.isSet(help)) {
    // With no application object, the parser's help shows a placeholder where the program's name
    // goes, so the name is put in here.
    std::printf("%s", qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                           QStringLiteral("qlm_autoplay"))));
    return 0;
  }

  bool ok = true;
  const long adventures = parser.value(count).toLong(&ok);
  bool ok2 = true;
  std::uint64_t first = parser.value(seed).toULongLong(&ok2);
  bool ok3 = true;
  const long every = parser.value(progress).toLong(&ok3);
  // The count must be at least 1. Progress 0 means no progress lines.
  if (!ok || adventures < 1 || !ok2 || !ok3 || every < 0) {
    std::fprintf(stderr, "qlm_autoplay: --count, --seed and --progress take whole numbers (see --help)\n");
    return 2;
  }
  std::vector<Strategy> strategies;
  if (parser.value(strategy) == QLatin1String("all")) {
    strategies.assign(kStrategies.begin(), kStrategies.end());
  } else {
    Strategy one;
    if (!ParseStrategy(parser.value(strategy), one)) {
      std::fprintf(stderr, "qlm_autoplay: no strategy \"%s\" (random, chamber, search or all)\n",
                   qPrintable(parser.value(strategy)));
      return 2;
    }
    strategies.push_back(one);
  }
  Options options;
  options.breakInvariant = parser.isSet(breakInvariant);
  // In a replay the count is ignored: one adventure for each chosen strategy, all of the replay's
  // seed. With --replay 5 and all strategies, that is seed 5 three times.
  long total = adventures;
  if (parser.isSet(replay)) {
    first = parser.value(replay).toULongLong(&ok);
    if (!ok) {
      std::fprintf(stderr, "qlm_autoplay: --replay takes a seed (see --help)\n");
      return 2;
    }
    options.verbose = true;
    total = static_cast<long>(strategies.size());
  }

  // The high score and the saved logs are written safely (synced to the disk) many
  // times a second: in memory (/dev/shm) unless TMPDIR names another place.
  QString base = QDir::tempPath();
  // /dev/shm is used only when TMPDIR is unset and the folder is writable.
  if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
    base = QStringLiteral("/dev/shm");
  }
  // The temporary folder and all in it are removed when run goes out of scope, so every return
  // from here on also cleans up.
  QTemporaryDir run(base + QStringLiteral("/qlm-autoplay-XXXXXX"));
  if (!run.isValid() || !QDir(run.path()).mkpath(QStringLiteral("media")) ||
      !QDir(run.path()).mkpath(QStringLiteral("records"))) {
    std::fprintf(stderr, "qlm_autoplay: no temporary folder: %s\n", qPrintable(run.errorString()));
    return 2;
  }
  // Every Autoplayer of the run gets these same two folders.
  const QDir media(run.filePath(QStringLiteral("media")));
  const QDir records(run.filePath(QStringLiteral("records")));

  // No window is ever shown; the platform only serves the fonts of a saved log.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Gives Qt a runtime folder when the environment has none.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run.path()));
  QGuiApplication app(argc, argv);
  // Test mode points QStandardPaths at test locations, away from the user's own settings and data.
  QStandardPaths::setTestModeEnabled(true);
  // The default locale is fixed, so text made from numbers does not depend on the machine.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(SayWhichAdventure);
#endif
  // Installed only after the arguments are read, for the adventures' sake.
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnFatalSignal);

  // A plain grey board of the board's size stands in for the stone picture, made once and shared
  // by every adventure.
  QImage texture(qlm::Adventure::kBoardWidth, qlm::Adventure::kBoardHeight, QImage::Format_RGB32);
  texture.fill(Qt::gray);
  std::map<Strategy, Tally> tallies;
  QElapsedTimer clock;
  clock.start();
  for (long k = 0; k < total; ++k) {
    // The strategies take turns by k modulo their count: with all of them and seed 1, seed 1 plays
    // random, 2 chamber, 3 search and 4 random again.
    const Strategy s = strategies[static_cast<std::size_t>(k) % strategies.size()];
    const std::uint64_t adventureSeed = parser.isSet(replay) ? first : first + static_cast<std::uint64_t>(k);
    // Written before the adventure starts, so a crash anywhere in it names its seed and strategy.
    // snprintf cuts it to the buffer.
    std::snprintf(g_current, sizeof g_current,
                  "qlm_autoplay: stopped in the adventure of seed %llu, strategy %s\n"
                  "  replay: qlm_autoplay --replay %llu --strategy %s\n",
                  static_cast<unsigned long long>(adventureSeed), StrategyName(s),
                  static_cast<unsigned long long>(adventureSeed), StrategyName(s));
    if (options.verbose) {
      std::printf("=== seed %llu, strategy %s ===\n", static_cast<unsigned long long>(adventureSeed), StrategyName(s));
    }
    // Made outside the try, so that its action count and log are still there in the catch.
    Autoplayer player(s, adventureSeed, media, records, texture, options);
    try {
      // The first Add for a strategy makes its tally.
      tallies[s].Add(player.Play());
    } catch (const Broken& broken) {
      // The verbose trace on stdout comes out before the report on stderr.
      std::fflush(stdout);
      std::fprintf(
          stderr,
          "qlm_autoplay: INVARIANT BROKEN: %s\n"
          "  seed %llu, strategy %s, action %d\n"
          "  replay: qlm_autoplay --replay %llu --strategy %s\n"
          "  the last lines of the log:\n%s\n",
          qPrintable(broken.what), static_cast<unsigned long long>(adventureSeed), StrategyName(s), player.Actions(),
          static_cast<unsigned long long>(adventureSeed), StrategyName(s),
          qPrintable(QStringLiteral("    ") + player.LogTail(12).replace(QLatin1Char('\n'), QStringLiteral("\n    "))));
      return 1;
    } catch (const std::exception& e) {
      std::fflush(stdout);
      // g_current already holds the seed, the strategy and the replay line, newline included.
      std::fprintf(stderr, "qlm_autoplay: %s\n%s", e.what(), g_current);
      return 1;
    }
    if (every > 0 && (k + 1) % every == 0) {
      std::fprintf(stderr, "qlm_autoplay: %ld of %ld adventures, %.0f s\n", k + 1, total, clock.elapsed() / 1000.0);
    }
  }
  // Cleared so that a crash while tearing down blames no adventure.
  g_current[0] = '\0';
  // At least one millisecond, so the rate below never divides by zero.
  const double seconds = std::max<qint64>(1, clock.elapsed()) / 1000.0;

  PrintTable(tallies);
  // The last seed is first + total - 1, or first itself in a replay: --count 1000 --seed 7 reports
  // seeds 7 to 1006.
  std::printf("\n%s %s (seeds %llu to %llu) in %s s: %s adventures per second; every invariant held.\n",
              qPrintable(Number(static_cast<double>(total))), total == 1 ? "adventure" : "adventures",
              static_cast<unsigned long long>(first),
              static_cast<unsigned long long>(first + (parser.isSet(replay) ? 0 : total - 1)),
              qPrintable(Number(seconds, 1)), qPrintable(Number(total / seconds)));
  return 0;
}
