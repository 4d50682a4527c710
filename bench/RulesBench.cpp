// How long the rules take for a new game and for one move with its room event.
// Run: build/<dir>/bench/qlm_bench

#include "adventure/Adventure.h"
#include "encounter/Encounter.h"
#include "records/AdventureBook.h"
#include "records/HighScore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace qlm;

// An encounter window that shows nothing and plays no clip.
class QuietEncounterFace final : public EncounterFace {
 public:
  QByteArray TableBytes(const QString&) override { return QByteArray(); }
  void LoadPicture(const QString&) override {}
  void OpenClip(const QString&) override {}
  void CloseClip() override {}
  void Hide() override {}
};

// Answers every question with No, so the adventurer stays in the dungeon, and
// leaves every encounter at once.
class QuietFace final : public AdventureFace {
 public:
  explicit QuietFace(GlobalState& state) : encounter(state, encounterFace) {}
  Encounter& EncounterWindow() override { return encounter; }
  EncounterEnd ShowEncounter() override {
    encounter.Form_Activate();
    encounter.buttcont_Click();
    return encounter.End();
  }
  QuietEncounterFace encounterFace;
  Encounter encounter;
  MsgAnswer MsgBox(const QString&, MsgButtons buttons, const QString&) override {
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
  }
  void CloseMainWindow() override {}
  void ShowSetupDialog() override {}
  void ShowDragon() override {}
  QString ChooseLogFile(const QString&) override { return QString(); }
};

struct Bench {
  Bench() {
    g.PlayerName = QStringLiteral("Unknown Adventurer");
    g.Sex = Sex::Male;
    g.Age = 99;
    g.Ability = 8;
    g.Toughness = 7;
    g.Luck = 5;
    g.MaxLife = 16;
    g.Spell = Spell::Blinding;
    g.EntryTower = Corner::NorthWest;
    texture.fill(Qt::gray);
  }
  QTemporaryDir dir;
  GlobalState g;
  QuietFace face{g};
  HighScoreFile highScore{dir.filePath(QStringLiteral("qlm.ini"))};
  QImage texture{Adventure::kBoardWidth, Adventure::kBoardHeight, QImage::Format_RGB32};
};

void NewGame(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    Adventure game(b.g, b.face, b.highScore, b.texture);
    game.Form_Load();
    benchmark::DoNotOptimize(game.Life());
  }
}
BENCHMARK(NewGame)->Unit(benchmark::kMicrosecond);

// One move east out of the entry tower: the card dealt, the board redrawn, a turn
// spent and the room event rolled and played.
void MoveWithRoomEvent(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    state.PauseTiming();
    // A move that ends the adventure writes it into the book of adventures: a book kept
    // to one adventure here, so that the moves are what is timed (BookOfTenThousand
    // times a full one).
    QFile::remove(b.dir.filePath(AdventureBookFile::kFileName));
    auto game = std::make_unique<Adventure>(b.g, b.face, b.highScore, b.texture);
    game->Form_Load();
    state.ResumeTiming();
    game->buttmove_Click(East);
    benchmark::DoNotOptimize(game->Turns().Value());
  }
}
BENCHMARK(MoveWithRoomEvent)->Unit(benchmark::kMicrosecond);

// An adventure's end written into a full book of adventures: read, one added (the
// oldest folded into the totals), written whole.
void BookOfTenThousand(benchmark::State& state) {
  QTemporaryDir dir;
  const AdventureBookFile file(dir.path());
  AdventureEntry entry;
  entry.adventurer.name = QStringLiteral("Unknown Adventurer");
  entry.when = QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);
  entry.ending = RunRecord::Ending::Tower;
  AdventureBook book;
  for (std::size_t i = 0; i < AdventureBookFile::kListed; ++i) {
    entry.seed = i;
    entry.gold = static_cast<std::int32_t>(i % 5000);
    AdventureBookFile::Append(book, entry);
  }
  QFile full(dir.filePath(AdventureBookFile::kFileName));
  if (!full.open(QIODevice::WriteOnly) || full.write(AdventureBookFile::Encode(book)) < 0) {
    state.SkipWithError("the book cannot be written");
    return;
  }
  full.close();
  for (auto _ : state) benchmark::DoNotOptimize(file.Add(entry).written);
}
BENCHMARK(BookOfTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
