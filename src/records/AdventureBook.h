#pragma once
// The book of adventures: one entry for every adventure that ended, however it ended,
// kept in adventures.tsv beside the high-score file; the ten best of them and the
// statistics over all of them. The file's format is described in AdventureBook.md.

#include "game/Adventurer.h"
#include "game/Events.h"
#include "game/RunRecord.h"
#include "game/Squares.h"

#include <QDateTime>
#include <QString>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace qlm {

class FileSink;

// One adventure as the book keeps it: what its run record says, and what the record
// does not know (when it ended and the dungeon's seed). A plain value.
struct AdventureEntry {
  RunRecord::Who adventurer;
  QDateTime when;  // when it ended, in UTC
  std::uint64_t seed = 0;
  bool seedChosen = false;  // given by the player or the day's, not drawn
  int turns = 0;
  std::int32_t gold = 0;  // carried out through a tower
  RunRecord::Ending ending = RunRecord::Ending::Closed;  // never Running
  Harm killedBy;  // for Killed; the default otherwise
  int rooms = 0;  // distinct squares entered
  bool chamberReached = false;
  std::int64_t plundered = 0;  // the gold taken from the Treasure Chamber, all told
  int dragonWakings = 0;

  bool Survived() const { return ending == RunRecord::Ending::Tower; }
  bool operator==(const AdventureEntry&) const = default;

  // The entry of an adventure that has ended (one still running counts as closed).
  static AdventureEntry Of(const RunRecord& record, const QDateTime& when, std::uint64_t seed, bool seedChosen);
};

// What ended an adventure that did not leave through a tower, as the statistics group
// it: a monster by its kind (in a fight, a sneak attack or a swarm), a trap by its kind,
// a trapped sarcophagus or chest, the scorpion in a corpse, the potion, the Dragon, the
// night, or the window closed before the end.
struct Cause {
  enum class Kind : std::uint8_t { None, Monster, Trap, CryptTrap, Scorpion, Potion, Dragon, Night, Closed, Unknown };
  Kind kind = Kind::None;  // None: out through a tower
  EventKind monster = EventKind::None;  // Monster, CryptTrap
  TrapKind trap = TrapKind::Trapdoor;  // Trap

  static Cause Of(const AdventureEntry& entry);
  auto operator<=>(const Cause&) const = default;
};

// Adventures and how many of them came out alive.
struct Tally {
  std::int64_t adventures = 0;
  std::int64_t survived = 0;
  double SurvivalRate() const { return adventures ? static_cast<double>(survived) / adventures : 0.0; }
  bool operator==(const Tally&) const = default;
};

// Sums over adventures. The book folds the adventures it no longer lists into one of
// these, and the statistics are the same sums over the whole book.
struct AdventureTotals {
  std::int64_t adventures = 0;
  std::int64_t survived = 0;
  std::map<Cause, std::int64_t> ends;  // every adventure that did not survive, by its cause
  std::int64_t gold = 0;  // carried out, all told
  std::int32_t bestGold = 0;
  std::int64_t chamberReached = 0;  // adventures
  std::int64_t chamberPlundered = 0;  // adventures that took gold from it
  std::int64_t plunderedGold = 0;
  std::int64_t dragonWakings = 0;
  std::map<Spell, Tally> bySpell;
  std::map<Corner, Tally> byTower;

  void Add(const AdventureEntry& entry);
  void Add(const AdventureTotals& other);
  bool operator==(const AdventureTotals&) const = default;
};

// The book as the file holds it: the adventures listed, oldest first, and the totals
// of those no longer listed.
struct AdventureBook {
  std::vector<AdventureEntry> entries;
  AdventureTotals folded;
  bool operator==(const AdventureBook&) const = default;
};

// The hall of fame's order: more gold carried out first, then fewer turns, then the
// earlier adventure.
bool RanksBefore(const AdventureEntry& a, const AdventureEntry& b);
// The best adventures of the book, best first: of those that left through a tower, as
// the dead and the unfinished carried no gold out.
std::vector<AdventureEntry> BestAdventures(const AdventureBook& book, std::size_t count = 10);
// The statistics over every adventure the book has seen, listed or folded.
AdventureTotals Statistics(const AdventureBook& book);
// The gold carried out by the last `count` adventures listed, oldest first.
std::vector<std::int32_t> LastGold(const AdventureBook& book, std::size_t count);

// Texts for the windows, in the language spoken, from the game's own names of monsters,
// traps and spells: "Orc", "Cave-In", "Chest trap", "Potion", "Dragon", "Night", ...
QString ShownName(const Cause& cause);
// How the adventure ended: "Out through a tower", "Killed: Orc", "Overtaken by the
// night", "Left unfinished".
QString ShownEnding(const AdventureEntry& entry);
// When it ended, in local time, in the locale's short format.
QString ShownWhen(const AdventureEntry& entry);

// The file. Every adventure is added under a lock beside the file (its name followed by
// ".lock"), read, added to and written whole, so that two games ending at once both
// land and a failing disk leaves the old file as it was.
class AdventureBookFile {
 public:
  static constexpr std::size_t kListed = 10'000;  // the last adventures listed one by one
  static constexpr std::size_t kBest = 10;  // listed as well, however old
  static inline const QString kFileName = QStringLiteral("adventures.tsv");

  // The file in `folder`; the disk writes it unless a test gives another.
  explicit AdventureBookFile(const QString& folder);
  AdventureBookFile(const QString& folder, FileSink& sink);

  const QString& Path() const { return path_; }

  struct Reading {
    AdventureBook book;  // empty when the file is missing or cannot be read
    QString message;  // for the player when the file cannot be read; empty otherwise
  };
  // Reads the file. Reading never writes: a damaged file is set aside only when the
  // next adventure is added.
  Reading Read() const;

  struct Outcome {
    bool written = false;  // the adventure is in the file
    QString setAside;  // where a damaged file went, when one was set aside
    QString message;  // for the player when there is something to tell; empty otherwise
  };
  // Adds an adventure. A damaged or foreign file is renamed beside it
  // (adventures.damaged-<date>-<time>.tsv, never over another file) and a new book is
  // begun. A file that cannot be read or set aside is never replaced: the adventure is
  // then not added, and the message says why. So is a folder that cannot be written.
  Outcome Add(const AdventureEntry& entry) const;

  // The file's bytes for a book, and the book in a file's bytes (false, with the reason
  // in the player's words, when they are not a book of adventures).
  static QByteArray Encode(const AdventureBook& book);
  static bool Decode(const QByteArray& bytes, AdventureBook* book, QString* reason);

  // Adds an entry to a book, folding the oldest beyond kListed into its totals (but
  // never one of the kBest).
  static void Append(AdventureBook& book, const AdventureEntry& entry);

 private:
  QString folder_;
  QString path_;
  FileSink* sink_;
};

}  // namespace qlm
