/*
 * Tests the store of finished adventures: AdventureBookFile writes a line-based text file in a
 * given folder, and the same header also supplies AdventureEntry::Of, the totals, the ranking and
 * the ending names. The fixture makes a fresh temporary folder and a book file in it for each
 * test. Helpers build entries that differ by seed and are ordered by minutes after kFirstDay.
 * Round trips are checked two ways: Add followed by Read, and Encode followed by Decode. Each
 * compares the encodings first, which gives a readable diff, and then uses operator==. Other tests
 * cover damaged files, failed writes, two writers at once, folding past kListed, and the
 * statistics.
 */
#include "records/AdventureBook.h"
#include "support/FullDisk.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace qlm {
namespace {

// The base time is fixed and in UTC, so each entry's `when` is the same in every time zone.
const QDateTime kFirstDay(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC);

// An adventure of the fixtures: the seed tells them apart, the minutes after kFirstDay
// give their order in time.
AdventureEntry Adventure(std::uint64_t seed, RunRecord::Ending ending, std::int32_t gold = 0, int turns = 30,
                         int minutes = 0) {
  AdventureEntry e;
  // Every fixture entry starts with this adventurer, so the statistics tests below count Healing
  // and NorthWest for any entry they don't change.
  e.adventurer = {QStringLiteral("Wanda"), Sex::Female, 27.5, 8, 7, 6, 16, Spell::Healing, Corner::NorthWest};
  e.when = kFirstDay.addSecs(60LL * minutes);
  e.seed = seed;
  e.turns = turns;
  e.ending = ending;
  e.gold = gold;
  return e;
}

AdventureEntry Killed(std::uint64_t seed, Harm harm, int minutes = 0) {
  // A killed entry carries no gold and 12 turns. Only its killer is set afterwards.
  AdventureEntry e = Adventure(seed, RunRecord::Ending::Killed, 0, 12, minutes);
  e.killedBy = harm;
  return e;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  // A file that can't be opened gives an empty array, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Comparing seeds instead of whole entries shows the order at a glance when a check fails.
std::vector<std::uint64_t> Seeds(const std::vector<AdventureEntry>& entries) {
  std::vector<std::uint64_t> seeds;
  for (const AdventureEntry& e : entries) seeds.push_back(e.seed);
  return seeds;
}

class AdventureBookTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members are built in the order they are declared, so dir exists and has a path before file is
  // made from it.
  AdventureBookFile file{dir.path()};
};

TEST_F(AdventureBookTest, EveryFieldReadsBackAndEveryAdventureKeepsToItsLine) {
  AdventureBook book;
  // The seed is 2^64 − 1, the largest std::uint64_t, so the value must survive the text form
  // without a signed conversion.
  AdventureEntry odd = Adventure(18'446'744'073'709'551'615ULL, RunRecord::Ending::Tower, 13'500, 29, 1);
  // The name holds a quote, a tab, a newline, a literal backslash-t, non-Latin script, an emoji
  // outside the BMP and a control byte. Tabs separate fields and newlines separate entries, so
  // each of these must be escaped or kept as it is.
  odd.adventurer = {QStringLiteral("Zoë \"the Bold\"\tof\nÆrø \\t 勇者 🐉\x01"),
                    Sex::Male,
                    1.0 / 3,
                    12,
                    11,
                    10,
                    21,
                    Spell::None,
                    Corner::SouthWest};
  // The extra 123 ms checks that the time is written to the millisecond.
  odd.when = odd.when.addMSecs(123);
  odd.seedChosen = true;
  odd.rooms = 17;
  odd.chamberReached = true;
  odd.plundered = 5'300;
  odd.dragonWakings = 2;
  book.entries = {odd,
                  Adventure(2, RunRecord::Ending::Sunset, 0, 30, 2),
                  Adventure(3, RunRecord::Ending::Closed, 0, 4, 3),
                  Killed(4, Harm::Of(Harm::By::SneakAttack, EventKind::CaveTroll), 4),
                  Killed(5, Harm::Of(TrapKind::CaveIn), 5),
                  Killed(6, Harm::Of(Harm::By::CryptTrap, EventKind::Chest), 6),
                  Killed(7, Harm::Of(Harm::By::Scorpion, EventKind::Corps), 7),
                  Killed(8, Harm::Of(Harm::By::Potion), 8),
                  Killed(9, Harm::Of(Harm::By::Dragon), 9),
                  Killed(10, Harm::Of(Harm::By::Swarm, EventKind::MutantCentipede), 10),
                  Killed(11, Harm::Of(Harm::By::Unknown), 11)};
  book.entries[1].adventurer.spell = Spell::Warning;
  book.entries[1].adventurer.tower = Corner::SouthEast;

  for (const AdventureEntry& entry : book.entries) {
    const AdventureBookFile::Outcome outcome = file.Add(entry);
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.isEmpty());
  }
  const AdventureBookFile::Reading reading = file.Read();
  EXPECT_TRUE(reading.message.isEmpty()) << reading.message.toStdString();
  // The encodings are compared first, which shows where the two books differ; == then compares the
  // books themselves.
  EXPECT_EQ(AdventureBookFile::Encode(reading.book), AdventureBookFile::Encode(book));
  EXPECT_TRUE(reading.book == book);

  // Line-based: the header, the totals, one line per adventure, words for the enumerations.
  const QList<QByteArray> lines = Bytes(file.Path()).split('\n');
  // The count is header plus totals plus 11 entries, plus the empty piece that split leaves after
  // the final newline.
  ASSERT_EQ(lines.size(), 2 + 11 + 1);
  EXPECT_EQ(lines[0], "quillmere-adventures\t1");
  // Nothing has been folded yet, so the totals line starts with zero adventures.
  EXPECT_TRUE(lines[1].startsWith("totals\tadventures=0\t"));
  EXPECT_EQ(lines.last(), "");
  // Tab, newline and backslash become \t, \n and \\, while non-ASCII characters stay as raw UTF-8.
  EXPECT_TRUE(lines[2].contains("\tZo\xc3\xab \"the Bold\"\\tof\\n\xc3\x86r\xc3\xb8 \\\\t "));
  // The control byte is written as a \x escape, and the sex follows as the word "male".
  EXPECT_TRUE(lines[2].contains("\\x01\tmale\t")) << lines[2].toStdString();
  // The double 1/3 is written with 16 significant digits so it reads back exactly. A tower ending
  // has no killer, so both killer fields are "-". Then come rooms 17, "yes" for the chamber, 5300
  // plundered and 2 wakings.
  EXPECT_TRUE(
      lines[2].contains("\tmale\t0.3333333333333333\t12\t11\t10\t21\tnone\tSW\t29\t13500\ttower\t-\t-\t17\tyes"
                        "\t5300\t2"));
  // A sunset ending is written "sunset", with "night" in the field after it.
  EXPECT_TRUE(lines[3].contains("\tWarning\tSE\t30\t0\tsunset\tnight\t-\t"));
  // A sneak attack is written as its own word, followed by the monster's shown name.
  EXPECT_TRUE(lines[5].contains("\tkilled\tsneak-attack\tCave Troll\t"));
  // A trap death is written "trap", followed by the trap's shown name.
  EXPECT_TRUE(lines[6].contains("\tkilled\ttrap\tCave-In\t"));
}

// A book the game writes is never one it refuses to read, whatever its adventures hold.
TEST_F(AdventureBookTest, OddValuesReadBackAsWritten) {
  // This entry names a monster but gives no kind of monster.
  AdventureEntry odd = Killed(1, Harm::Of(Harm::By::Monster));  // a monster of no kind
  odd.when = QDateTime();
  odd.adventurer.name.clear();
  odd.adventurer.ability = -3;
  odd.turns = -1;
  AdventureEntry crypt = Killed(2, Harm::Of(Harm::By::CryptTrap));
  // The lowest std::int32_t gold and a zero seed test the edges of the number fields.
  crypt.gold = std::numeric_limits<std::int32_t>::min();
  crypt.seed = 0;
  AdventureBook book;
  book.entries = {odd, crypt};
  for (const AdventureEntry& e : book.entries) book.folded.Add(e);
  // Both odd killers, a monster of no kind and a crypt trap of no event, fold into the single
  // Unknown cause.
  EXPECT_EQ(book.folded.ends, (std::map<Cause, std::int64_t>{{{Cause::Kind::Unknown}, 2}}));

  AdventureBook read;
  QString reason;
  // Decode fills the book passed to it and, when it fails, the reason. Its return value says
  // whether the text was accepted.
  ASSERT_TRUE(AdventureBookFile::Decode(AdventureBookFile::Encode(book), &read, &reason)) << reason.toStdString();
  EXPECT_EQ(AdventureBookFile::Encode(read), AdventureBookFile::Encode(book));
  EXPECT_TRUE(read == book);

  // An adventure given as still running reads back as one left unfinished.
  book.entries = {Adventure(3, RunRecord::Ending::Running)};
  ASSERT_TRUE(AdventureBookFile::Decode(AdventureBookFile::Encode(book), &read, &reason)) << reason.toStdString();
  EXPECT_EQ(read.entries.at(0).ending, RunRecord::Ending::Closed);
}

TEST_F(AdventureBookTest, AnEntryIsMadeFromTheRunRecord) {
  RunRecord record;
  record.adventurer.name = QStringLiteral("Al");
  // The first and third entries share their first two values. The expected count of 3 rooms counts
  // that repeat once.
  record.entries = {{0, 1, 1}, {0, 2, 2}, {0, 1, 3}, {5, 6, 9}};
  record.plundered = {120, 3800};
  record.chamberReached = true;
  record.dragonWakings = 1;
  record.turns = 9;
  record.goldCarriedOut = 75;  // not carried out: the window was closed
  record.killedBy = Harm::Of(Harm::By::Dragon);
  // 22:15 at UTC+2 is 20:15 UTC, and the entry must hold the time in UTC.
  const QDateTime when(QDate(2024, 5, 6), QTime(22, 15), Qt::OffsetFromUTC, 2 * 3600);

  // The last two arguments become the seed and seedChosen.
  const AdventureEntry entry = AdventureEntry::Of(record, when, 42, true);
  EXPECT_EQ(entry.adventurer.name, QStringLiteral("Al"));
  EXPECT_EQ(entry.when, QDateTime(QDate(2024, 5, 6), QTime(20, 15), Qt::UTC));
  EXPECT_EQ(entry.when.timeSpec(), Qt::UTC);
  EXPECT_EQ(entry.seed, 42U);
  EXPECT_TRUE(entry.seedChosen);
  EXPECT_EQ(entry.ending, RunRecord::Ending::Closed) << "still running when recorded";
  // Gold is taken from goldCarriedOut only on a tower ending (see below), so here it stays 0.
  EXPECT_EQ(entry.gold, 0);
  // The killer is kept only on a Killed ending, so the Dragon set on the record is dropped here.
  EXPECT_EQ(entry.killedBy, Harm{});
  EXPECT_EQ(entry.rooms, 3) << "squares, each once";
  EXPECT_EQ(entry.plundered, 3920);
  EXPECT_TRUE(entry.chamberReached);
  EXPECT_EQ(entry.dragonWakings, 1);

  record.ending = RunRecord::Ending::Tower;
  EXPECT_EQ(AdventureEntry::Of(record, when, 42, false).gold, 75);
  record.ending = RunRecord::Ending::Killed;
  EXPECT_EQ(AdventureEntry::Of(record, when, 42, false).killedBy, Harm::Of(Harm::By::Dragon));
}

TEST_F(AdventureBookTest, ADamagedOrForeignFileIsSetAsideWholeAndANewBookBegun) {
  // This good book has one tower entry and no folded totals. Split at newlines, index 2 is that
  // entry's line.
  const QByteArray good = AdventureBookFile::Encode({{Adventure(1, RunRecord::Ending::Tower, 50)}, {}});
  const QByteArray goodLine = good.split('\n')[2];
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"foreign", "[Settings]\nname=Wanda\n", "not a record of adventures"},
      {"a later version", "quillmere-adventures\t2\n" + goodLine + "\tmore\n", "version 2"},
      {"truncated", good.left(good.size() - 20), "line 3 cannot be read"},
      {"a field too many", good.trimmed() + "\tx\n", "line 3 cannot be read"},
      {"a bad escape", QByteArray(good).replace("Wanda", "Wa\\qnda"), "line 3 cannot be read"},
      {"an unknown monster",
       AdventureBookFile::Encode({{Killed(1, Harm::Of(Harm::By::Monster, EventKind::Orc))}, {}}).replace("Orc", "Ogre"),
       "line 3 cannot be read"},
      {"a second totals line", good + "totals\n", "line 4 cannot be read"},
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    // Each case gets its own folder, so the set-aside files of one case never meet those of
    // another.
    const AdventureBookFile book(folder.path());
    Put(book.Path(), c.bytes);

    // Reading tells, and writes nothing.
    const AdventureBookFile::Reading reading = book.Read();
    EXPECT_TRUE(reading.book.entries.empty());
    EXPECT_TRUE(reading.message.contains(book.Path()) && reading.message.contains(QLatin1String(c.reason)))
        << reading.message.toStdString();
    // Reading a bad file must not rename it or create anything beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{AdventureBookFile::kFileName});

    const AdventureEntry next = Adventure(7, RunRecord::Ending::Tower, 90);
    // The first Add after damage moves the old bytes to a name beginning "adventures.damaged-" and
    // starts a new book that holds only seed 7.
    const AdventureBookFile::Outcome outcome = book.Add(next);
    EXPECT_TRUE(outcome.written);
    EXPECT_TRUE(QFileInfo(outcome.setAside).fileName().startsWith(QLatin1String("adventures.damaged-")));
    EXPECT_EQ(Bytes(outcome.setAside), c.bytes) << "the old bytes, whole";
    EXPECT_TRUE(outcome.message.contains(outcome.setAside) && outcome.message.contains(QLatin1String(c.reason)))
        << outcome.message.toStdString();
    EXPECT_EQ(Seeds(book.Read().book.entries), std::vector<std::uint64_t>{7});

    // Damaged again in the same second: a name of its own, the first one left alone.
    Put(book.Path(), "junk");
    // The second damage may come within the same second, so the set-aside name has to differ from
    // the first by more than the time.
    const AdventureBookFile::Outcome again = book.Add(next);
    EXPECT_TRUE(again.written);
    EXPECT_NE(again.setAside, outcome.setAside);
    EXPECT_EQ(Bytes(outcome.setAside), c.bytes);
    EXPECT_EQ(Bytes(again.setAside), "junk");
  }
}

TEST_F(AdventureBookTest, AFolderThatCannotBeWrittenLosesNothing) {
  ASSERT_TRUE(file.Add(Adventure(1, RunRecord::Ending::Tower, 10)).written);
  const QByteArray before = Bytes(file.Path());

  test::FullDisk full;
  // FullDisk is passed to the constructor. It refuses the write and records each path tried, so
  // the existing book must come through byte for byte.
  const AdventureBookFile onFullDisk(dir.path(), full);
  const AdventureBookFile::Outcome outcome = onFullDisk.Add(Adventure(2, RunRecord::Ending::Tower, 20));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(full.tried, std::vector<QString>{file.Path()});
  // The message names the book's path and the system's text for ENOSPC.
  EXPECT_TRUE(outcome.message.contains(file.Path()) && outcome.message.contains(qt_error_string(ENOSPC)))
      << outcome.message.toStdString();
  EXPECT_EQ(Bytes(file.Path()), before);

  // A folder where a file stands.
  Put(dir.filePath(QStringLiteral("plain")), "a file");
  // The parent of this folder is a regular file, so the folder can't be created. Add must fail and
  // leave that file untouched.
  const AdventureBookFile inAFile(dir.filePath(QStringLiteral("plain/deeper")));
  const AdventureBookFile::Outcome refused = inAFile.Add(Adventure(3, RunRecord::Ending::Tower, 30));
  EXPECT_FALSE(refused.written);
  EXPECT_TRUE(refused.message.contains(inAFile.Path())) << refused.message.toStdString();
  EXPECT_EQ(Bytes(dir.filePath(QStringLiteral("plain"))), "a file");
}

TEST_F(AdventureBookTest, TwoGamesEndingAtOnceBothLand) {
  auto play = [this](std::uint64_t first) {
    const AdventureBookFile own(dir.path());  // a lock of its own, as another game has
    for (std::uint64_t seed = first; seed < first + 50; ++seed) {
      EXPECT_TRUE(own.Add(Adventure(seed, RunRecord::Ending::Tower, 1)).written);
    }
  };
  // Each thread adds 50 entries with seeds in its own range, 1000–1049 and 2000–2049.
  std::thread one(play, 1000);
  std::thread two(play, 2000);
  one.join();
  two.join();

  std::vector<std::uint64_t> seeds = Seeds(file.Read().book.entries);
  // The two threads interleave in no fixed order, so the seeds are sorted before being compared
  // with the full set.
  std::sort(seeds.begin(), seeds.end());
  std::vector<std::uint64_t> expected;
  for (std::uint64_t seed = 1000; seed < 1050; ++seed) expected.push_back(seed);
  for (std::uint64_t seed = 2000; seed < 2050; ++seed) expected.push_back(seed);
  EXPECT_EQ(seeds, expected);
}

TEST_F(AdventureBookTest, BeyondTenThousandTheOldestAreFoldedButTheBestStay) {
  // 10,001 adventures as the book keeps them: the oldest is the best of all, the
  // second oldest died. One more ends.
  std::vector<AdventureEntry> all;
  all.push_back(Adventure(0, RunRecord::Ending::Tower, 9'000, 20, 0));
  all.push_back(Killed(1, Harm::Of(Harm::By::Monster, EventKind::Orc), 1));
  all.back().chamberReached = true;
  for (int i = 2; i <= 10'001; ++i) {
    // Every third entry ends at sunset with no gold. The others leave by a tower with i % 500
    // gold. The turns are 20 + i % 10, and minute i keeps the entries in time order.
    all.push_back(Adventure(i, i % 3 ? RunRecord::Ending::Tower : RunRecord::Ending::Sunset, i % 3 ? i % 500 : 0,
                            20 + i % 10, i));
  }
  AdventureBook book;
  // All but the last entry are written directly, so only the final Add takes the book past
  // kListed.
  book.entries.assign(all.begin(), all.end() - 1);
  Put(file.Path(), AdventureBookFile::Encode(book));
  ASSERT_TRUE(file.Add(all.back()).written);

  const AdventureBook read = file.Read().book;
  // Of the 10,002 entries, only seed 1 is folded. Seed 0, the oldest, stays because it is the
  // best.
  EXPECT_EQ(read.folded.adventures, 1);
  EXPECT_EQ(read.folded.ends, (std::map<Cause, std::int64_t>{{Cause::Of(all[1]), 1}}));
  // The list holds kListed newest entries plus the kept best: seeds 0 and 2 through 10,001.
  ASSERT_EQ(read.entries.size(), AdventureBookFile::kListed + 1);
  EXPECT_EQ(read.entries.front().seed, 0U) << "the best, however old";
  EXPECT_EQ(read.entries[1].seed, 2U);
  EXPECT_EQ(read.entries.back().seed, 10'001U);

  // The statistics and the ten best are those of every adventure.
  AdventureTotals everything;
  for (const AdventureEntry& e : all) everything.Add(e);
  EXPECT_TRUE(Statistics(read) == everything);
  // The one chamber visit belongs to the folded seed 1, so folded totals must keep it.
  EXPECT_EQ(Statistics(read).chamberReached, 1);
  // The expected ten best are worked out independently: the survivors, stably sorted by
  // RanksBefore, cut to the first ten.
  std::vector<AdventureEntry> sorted;
  std::copy_if(all.begin(), all.end(), std::back_inserter(sorted), [](const auto& e) { return e.Survived(); });
  std::stable_sort(sorted.begin(), sorted.end(), RanksBefore);
  sorted.resize(10);
  EXPECT_EQ(Seeds(BestAdventures(read)), Seeds(sorted));
}

TEST_F(AdventureBookTest, TheTenBestAndTheStatisticsOfASmallBook) {
  AdventureBook book;
  book.folded.Add(Adventure(100, RunRecord::Ending::Tower, 700, 25));
  book.folded.Add(Killed(101, Harm::Of(Harm::By::Monster, EventKind::Orc)));
  // Besides these 11 listed entries there are the 2 folded above, 13 adventures in all.
  book.entries = {
      Adventure(1, RunRecord::Ending::Tower, 300, 28, 1),
      Adventure(2, RunRecord::Ending::Tower, 300, 22, 2),  // as much gold, fewer turns
      Adventure(3, RunRecord::Ending::Tower, 300, 22, 3),  // the same, but later
      Adventure(4, RunRecord::Ending::Tower, 0, 9, 4),
      Killed(5, Harm::Of(Harm::By::SneakAttack, EventKind::Orc), 5),
      Killed(6, Harm::Of(Harm::By::Swarm, EventKind::Snakes), 6),
      Killed(7, Harm::Of(TrapKind::Explosion), 7),
      Killed(8, Harm::Of(Harm::By::Dragon), 8),
      Adventure(9, RunRecord::Ending::Sunset, 0, 30, 9),
      Adventure(10, RunRecord::Ending::Closed, 0, 3, 10),
      Adventure(11, RunRecord::Ending::Tower, 4'500, 30, 11),
  };
  // These indices are seeds 1, 2, 3, 4 and 11, which are the five tower survivors.
  for (const std::size_t living : {0, 1, 2, 3, 10}) book.entries[living].adventurer.spell = Spell::Opening;
  book.entries[10].chamberReached = true;
  book.entries[10].plundered = 4'500;
  book.entries[7].chamberReached = true;
  book.entries[7].dragonWakings = 1;
  book.entries[8].adventurer.tower = Corner::SouthEast;

  // Seed 11 leads with 4,500 gold. Seeds 2 and 3 tie on 300 gold and 22 turns, and 2 is earlier.
  // Seed 1 has more turns, and seed 4 has no gold. The folded seed 100 is never listed, although
  // it carries 700 gold.
  EXPECT_EQ(Seeds(BestAdventures(book)), (std::vector<std::uint64_t>{11, 2, 3, 1, 4})) << "the living only";
  EXPECT_EQ(Seeds(BestAdventures(book, 2)), (std::vector<std::uint64_t>{11, 2}));

  const AdventureTotals s = Statistics(book);
  EXPECT_EQ(s.adventures, 13);
  // The survivors are the five listed tower entries plus the folded tower entry, seed 100.
  EXPECT_EQ(s.survived, 6);
  const Cause orc{Cause::Kind::Monster, EventKind::Orc};
  // The two orc deaths are the folded seed 101 and the sneak attack of seed 5.
  EXPECT_EQ(s.ends, (std::map<Cause, std::int64_t>{{orc, 2},  // a fight and a sneak attack
                                                   {{Cause::Kind::Monster, EventKind::Snakes}, 1},
                                                   {{Cause::Kind::Trap, EventKind::None, TrapKind::Explosion}, 1},
                                                   {{Cause::Kind::Dragon}, 1},
                                                   {{Cause::Kind::Night}, 1},
                                                   {{Cause::Kind::Closed}, 1}}));
  EXPECT_EQ(s.gold, 700 + 900 + 4'500);
  EXPECT_EQ(s.bestGold, 4'500);
  // The chamber was reached by seeds 11 and 8, but only seed 11 plundered it.
  EXPECT_EQ(s.chamberReached, 2);
  EXPECT_EQ(s.chamberPlundered, 1);
  EXPECT_EQ(s.plunderedGold, 4'500);
  EXPECT_EQ(s.dragonWakings, 1);
  EXPECT_EQ(s.bySpell.at(Spell::Opening), (Tally{5, 5}));
  // Healing covers the 6 listed entries not switched to Opening, plus both folded entries. Its one
  // survivor is the folded seed 100.
  EXPECT_EQ(s.bySpell.at(Spell::Healing), (Tally{8, 1}));
  EXPECT_DOUBLE_EQ(s.bySpell.at(Spell::Healing).SurvivalRate(), 1.0 / 8);
  // NorthWest has every adventure except seed 9, which was moved to SouthEast.
  EXPECT_EQ(s.byTower.at(Corner::NorthWest), (Tally{12, 6}));
  EXPECT_EQ(s.byTower.at(Corner::SouthEast), (Tally{1, 0}));
  // LastGold returns the gold of the last n listed entries, oldest first: seeds 9, 10 and 11.
  // Asking for more than there are gives only the 11 listed entries, without the folded ones.
  EXPECT_EQ(LastGold(book, 3), (std::vector<std::int32_t>{0, 0, 4'500}));
  EXPECT_EQ(LastGold(book, 50).size(), 11U);
}

TEST_F(AdventureBookTest, EndingsAreShownInTheGamesOwnNames) {
  const std::pair<AdventureEntry, const char*> cases[] = {
      {Adventure(1, RunRecord::Ending::Tower, 5), "Out through a tower"},
      {Killed(2, Harm::Of(Harm::By::SneakAttack, EventKind::UndeadWarrior)), "Killed: Undead Warrior"},
      {Killed(3, Harm::Of(TrapKind::PoisonousGas)), "Killed: Poisonous Gas"},
      {Killed(4, Harm::Of(Harm::By::CryptTrap, EventKind::Sarcophage)), "Killed: Sarcophage trap"},
      {Killed(5, Harm::Of(Harm::By::Scorpion, EventKind::Corps)), "Killed: Scorpion"},
      {Killed(6, Harm::Of(Harm::By::Potion)), "Killed: Potion"},
      {Adventure(7, RunRecord::Ending::Sunset), "Overtaken by the night"},
      {Adventure(8, RunRecord::Ending::Closed), "Left unfinished"},
  };
  // Each ending, with its monster, trap or crypt part where there is one, is shown as a fixed
  // phrase.
  for (const auto& [entry, shown] : cases) EXPECT_EQ(ShownEnding(entry), QLatin1String(shown));
}

}  // namespace
}  // namespace qlm
