/*
 * Keeps the record of finished adventures in a tab-separated UTF-8 text file, and derives
 * rankings, statistics and shown texts from it. The file holds a header line naming its format and
 * version, one "totals" line, and one 22-field "adventure" line per listed adventure; enumerations
 * are written as fixed words or the rules' names, and names are escaped so that no field can
 * break. Append keeps the newest kListed entries and the kBest best survivors, folding every other
 * entry into the totals, so Statistics adds the totals and the listed entries. Add locks the file,
 * loads it, sets a damaged file aside under a new name, appends, and writes the whole book back
 * through the FileSink. Decode refuses the whole file on the first line it cannot read.
 */
#include "records/AdventureBook.h"

#include "game/Catalogue.h"
#include "records/FileSink.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <set>
#include <type_traits>

namespace qlm {

namespace {

// The first line of every book; a book of another version names its own.
const QByteArray kBookFormat = QByteArrayLiteral("quillmere-adventures");
// Decode accepts only a header whose second field is exactly this number in decimal; any other
// version is refused with a message that names it.
constexpr int kBookVersion = 1;
// ReadAdventureLine refuses a line with any other count, so a new field means raising this
// together with the writer's list and the reader's indexes.
constexpr int kBookFields = 22;  // of an adventure's line, its tag included
// A file larger than this is no book of the game's: 10,010 adventures with names of
// 200 characters fill a tenth of it.
constexpr qint64 kLargestBook = 64 * 1024 * 1024;
// Stands for an absent value: no time, no harm, no kind. WordFor also returns it for a value its
// table lacks.
const QByteArray kNoWord = QByteArrayLiteral("-");

// --- Words for the enumerations, as the file writes them -------------------------

template <typename Value>
struct BookWord {
  Value value;
  const char* word;
};

// An adventure still running when it is written down is one left unfinished: it reads
// back as closed.
constexpr std::array<BookWord<RunRecord::Ending>, 5> kEndingWords = {{
    {RunRecord::Ending::Tower, "tower"},
    {RunRecord::Ending::Killed, "killed"},
    {RunRecord::Ending::Sunset, "sunset"},
    {RunRecord::Ending::Closed, "closed"},
    {RunRecord::Ending::Running, "closed"},
}};

// These words are read only from an adventure's "by" field, and the cause words only from totals
// keys, so the same word in both tables never clashes.
constexpr std::array<BookWord<Harm::By>, 9> kHarmWords = {{
    {Harm::By::Unknown, "unknown"},
    {Harm::By::Monster, "monster"},
    {Harm::By::SneakAttack, "sneak-attack"},
    {Harm::By::Swarm, "swarm"},
    {Harm::By::Trap, "trap"},
    {Harm::By::CryptTrap, "crypt-trap"},
    {Harm::By::Scorpion, "scorpion"},
    {Harm::By::Potion, "potion"},
    {Harm::By::Dragon, "dragon"},
}};

// Cause::Kind::None has no word: WordFor writes it as "-", which ReadCause does not accept, and
// ReadTotalsField refuses a None cause as well.
constexpr std::array<BookWord<Cause::Kind>, 9> kCauseWords = {{
    {Cause::Kind::Monster, "monster"},
    {Cause::Kind::Trap, "trap"},
    {Cause::Kind::CryptTrap, "crypt-trap"},
    {Cause::Kind::Scorpion, "scorpion"},
    {Cause::Kind::Potion, "potion"},
    {Cause::Kind::Dragon, "dragon"},
    {Cause::Kind::Night, "night"},
    {Cause::Kind::Closed, "closed"},
    {Cause::Kind::Unknown, "unknown"},
}};

// ReadSpell tries exactly these values, so a spell written but not listed here could not be read
// back.
constexpr std::array<Spell, 5> kAllSpells = {Spell::None, Spell::Blinding, Spell::Healing, Spell::Opening,
                                             Spell::Warning};
// ReadTower tries exactly these corners, in this order.
constexpr std::array<Corner, 4> kCorners = {Corner::NorthWest, Corner::NorthEast, Corner::SouthEast, Corner::SouthWest};

template <typename Value, std::size_t Size>
QByteArray WordFor(const std::array<BookWord<Value>, Size>& words, Value value) {
  // Linear search, first match wins.
  for (const auto& word : words) {
    if (word.value == value) return word.word;
  }
  return kNoWord;
}

template <typename Value, std::size_t Size>
bool ValueFor(const std::array<BookWord<Value>, Size>& words, const QByteArray& text, Value* value) {
  // Searches in table order, so "closed" reads back as Closed, which is listed before Running: an
  // unfinished adventure comes back closed.
  for (const auto& word : words) {
    if (text == word.word) {
      *value = word.value;
      return true;
    }
  }
  return false;
}

// Spells by the rules' name, "none" for none; towers by the setup dialog's id ("NW").
QByteArray SpellWord(Spell spell) { return spell == Spell::None ? QByteArrayLiteral("none") : NameOf(spell).toUtf8(); }
// The word is the tower's name from TowerAt, the same one ReadTower compares against.
QByteArray TowerWord(Corner corner) { return TowerAt(corner).Name; }

bool ReadSpell(const QByteArray& text, Spell* spell) {
  // Compares the text with each spell's written word, so reading is exactly the inverse of
  // SpellWord for the listed spells.
  const auto found = std::find_if(kAllSpells.begin(), kAllSpells.end(), [&](Spell s) { return SpellWord(s) == text; });
  if (found == kAllSpells.end()) return false;
  *spell = *found;
  return true;
}

bool ReadTower(const QByteArray& text, Corner* corner) {
  const auto found = std::find_if(kCorners.begin(), kCorners.end(), [&](Corner c) { return TowerWord(c) == text; });
  if (found == kCorners.end()) return false;
  *corner = *found;
  return true;
}

// Monsters and other events by the rules' name ("Female Orc"), "-" for none.
QByteArray KindWord(EventKind kind) { return kind == EventKind::None ? kNoWord : NameOf(kind).toUtf8(); }

bool ReadKind(const QByteArray& text, EventKind* kind) {
  // Matches the text against the written word of each catalogue event row; the first match gives
  // the kind.
  for (const catalogue::EventRow& row : catalogue::kEvents) {
    if (KindWord(row.kind) == text) {
      *kind = row.kind;
      return true;
    }
  }
  return false;
}

bool ReadTrap(const QByteArray& text, TrapKind* trap) {
  // The names compared are the catalogue rows' names, the same ones AdventureLine and CauseWord
  // write through RowOf.
  for (const catalogue::TrapRow& row : catalogue::kTraps) {
    if (text == row.name) {
      *trap = row.kind;
      return true;
    }
  }
  return false;
}

// --- Numbers ---------------------------------------------------------------------

// Decimal digits, after a minus sign for a number below 0, within the range of Int.
template <typename Int>
bool ReadNumber(const QByteArray& text, Int* value) {
  const bool negative = text.startsWith('-');
  const QByteArray digits = negative ? text.mid(1) : text;
  // The field must be exactly digits after at most one leading minus: an empty field, a plus sign
  // or a space is refused before conversion. Twenty digits is enough for the largest unsigned
  // 64-bit number; longer text cannot fit any Int.
  if (digits.isEmpty() || digits.size() > 20 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  bool ok = false;
  if constexpr (std::is_signed_v<Int>) {
    // The conversion fails beyond the qlonglong range, and the range check catches what still does
    // not fit Int: "3000000000" converts but is refused for a 32-bit int.
    const qlonglong wide = text.toLongLong(&ok);
    if (!ok || wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) return false;
    *value = static_cast<Int>(wide);
  } else {
    const qulonglong wide = text.toULongLong(&ok);
    // A minus sign is refused for unsigned types even on "-0".
    if (negative || !ok || wide > std::numeric_limits<Int>::max()) return false;
    *value = static_cast<Int>(wide);
  }
  return true;
}

// --- Names -------------------------------------------------------------------------

// A name is written as UTF-8 with the backslash, tabs, line ends and other control
// characters escaped, so that nothing in it can break its line or field.
QByteArray EscapeName(const QString& name) {
  QByteArray out;
  // Works on the UTF-8 bytes: bytes of 0x80 and above, the parts of non-ASCII characters, pass
  // through unchanged.
  for (const char c : name.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        // Other control bytes become \x and two lowercase hex digits: byte 0x1b is written "\x1b".
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
          out += c;
        }
    }
  }
  return out;
}

// The inverse of EscapeName: fails on a backslash at the end, on an escape letter EscapeName never
// writes, or on \x without two hex digits after it.
bool UnescapeName(const QByteArray& text, QString* name) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        bool ok = false;
        const QByteArray hex = text.mid(i + 1, 2);
        // When fewer than two characters follow, byte is -1 and the check below fails the name.
        const int byte = hex.size() == 2 ? hex.toInt(&ok, 16) : -1;
        if (!ok || byte < 0) return false;
        out += static_cast<char>(byte);
        // Steps over the two hex digits; the loop's own increment then moves past the last one.
        i += 2;
        break;
      }
      default: return false;
    }
  }
  *name = QString::fromUtf8(out);
  return true;
}

// --- Causes ------------------------------------------------------------------------

// "monster:Orc", "trap:Cave-In", "crypt-trap:Chest", "potion", "night", ...
QByteArray CauseWord(const Cause& cause) {
  // Monster and crypt-trap causes add the event's name, a trap cause adds the trap's name: an Orc
  // gives "monster:Orc", the night just "night".
  QByteArray word = WordFor(kCauseWords, cause.kind);
  if (cause.kind == Cause::Kind::Monster || cause.kind == Cause::Kind::CryptTrap) {
    word += ':' + KindWord(cause.monster);
  } else if (cause.kind == Cause::Kind::Trap) {
    word += QByteArray(":") + catalogue::RowOf(cause.trap).name;
  }
  return word;
}

bool ReadCause(const QByteArray& text, Cause* cause) {
  // Splits at the first colon only, so the name after it may itself hold colons.
  const qsizetype colon = text.indexOf(':');
  Cause read;
  if (!ValueFor(kCauseWords, colon < 0 ? text : text.left(colon), &read.kind)) return false;
  const bool withKind = read.kind == Cause::Kind::Monster || read.kind == Cause::Kind::CryptTrap;
  const bool withTrap = read.kind == Cause::Kind::Trap;
  // A colon must appear exactly for the kinds that carry a name: "night:x" and a bare "monster"
  // are both refused.
  if ((withKind || withTrap) != (colon >= 0)) return false;
  const QByteArray what = text.mid(colon + 1);
  // A monster or crypt-trap cause must name a real event, never None.
  if (withKind && (!ReadKind(what, &read.monster) || read.monster == EventKind::None)) return false;
  if (withTrap && !ReadTrap(what, &read.trap)) return false;
  *cause = read;
  return true;
}

// --- Lines -------------------------------------------------------------------------

QByteArray YesNoWord(bool yes) { return yes ? QByteArrayLiteral("yes") : QByteArrayLiteral("no"); }

bool ReadYesNo(const QByteArray& text, bool* yes) {
  if (text != "yes" && text != "no") return false;
  *yes = text == "yes";
  return true;
}

// The field order here fixes the indexes ReadAdventureLine reads, f[0] to f[21].
QByteArray AdventureLine(const AdventureEntry& e) {
  const RunRecord::Who& who = e.adventurer;
  QByteArray by = kNoWord;
  QByteArray what = kNoWord;
  // Only a killed adventurer has a harm: its word, then a trap's name for a trap and the event's
  // name otherwise; a sunset is written "night" and "-", every other ending "-" and "-".
  if (e.ending == RunRecord::Ending::Killed) {
    by = WordFor(kHarmWords, e.killedBy.by);
    what = e.killedBy.by == Harm::By::Trap ? QByteArray(catalogue::RowOf(e.killedBy.trap).name)
                                           : KindWord(e.killedBy.kind);
  } else if (e.ending == RunRecord::Ending::Sunset) {
    by = "night";
  }
  // The time goes in UTC with milliseconds, or "-" when it is invalid; the age is written in its
  // shortest exact form so that it reads back as the same double.
  const QList<QByteArray> fields = {
      "adventure",
      e.when.isValid() ? e.when.toUTC().toString(Qt::ISODateWithMs).toLatin1() : kNoWord,
      QByteArray::number(e.seed),
      e.seedChosen ? "chosen" : "drawn",
      EscapeName(who.name),
      WordOf(who.sex).toLatin1(),
      QByteArray::number(who.age, 'g', QLocale::FloatingPointShortest),
      QByteArray::number(who.ability),
      QByteArray::number(who.toughness),
      QByteArray::number(who.luck),
      QByteArray::number(who.life),
      SpellWord(who.spell),
      TowerWord(who.tower),
      QByteArray::number(e.turns),
      QByteArray::number(e.gold),
      WordFor(kEndingWords, e.ending),
      by,
      what,
      QByteArray::number(e.rooms),
      YesNoWord(e.chamberReached),
      QByteArray::number(e.plundered),
      QByteArray::number(e.dragonWakings),
  };
  // No field can hold a tab: names are escaped and every other field is a number or a fixed word.
  return fields.join('\t');
}

// Fills a local entry and copies it out only when every field has been read, so a failed read
// leaves *entry as it was.
bool ReadAdventureLine(const QList<QByteArray>& f, AdventureEntry* entry) {
  if (f.size() != kBookFields) return false;
  AdventureEntry e;
  RunRecord::Who& who = e.adventurer;
  if (f[1] != kNoWord) {
    // Converted to UTC so that a time read back compares as the one written.
    e.when = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODateWithMs).toUTC();
    if (!e.when.isValid()) return false;
  }
  if (!ReadNumber(f[2], &e.seed)) return false;
  if (f[3] != "chosen" && f[3] != "drawn") return false;
  e.seedChosen = f[3] == "chosen";
  if (!UnescapeName(f[4], &who.name)) return false;
  // Accepts only the two words WordOf gives for the sexes.
  if (f[5] != WordOf(Sex::Male).toLatin1() && f[5] != WordOf(Sex::Female).toLatin1()) return false;
  who.sex = f[5] == WordOf(Sex::Female).toLatin1() ? Sex::Female : Sex::Male;
  bool ok = false;
  who.age = f[6].toDouble(&ok);
  if (!ok) return false;
  if (!ReadNumber(f[7], &who.ability) || !ReadNumber(f[8], &who.toughness) || !ReadNumber(f[9], &who.luck) ||
      !ReadNumber(f[10], &who.life) || !ReadSpell(f[11], &who.spell) || !ReadTower(f[12], &who.tower) ||
      !ReadNumber(f[13], &e.turns) || !ReadNumber(f[14], &e.gold) || !ValueFor(kEndingWords, f[15], &e.ending)) {
    return false;
  }
  // By what: a harm for the killed, the night for the sunset, nothing for the others.
  const QByteArray& by = f[16];
  const QByteArray& what = f[17];
  // Mirrors the writer: a killed adventurer needs a harm word, a sunset exactly "night" and "-",
  // any other ending "-" and "-"; a tower ending with "night" is refused.
  if (e.ending == RunRecord::Ending::Killed) {
    if (!ValueFor(kHarmWords, by, &e.killedBy.by)) return false;
    // Picks the trap name or the event name by the harm, just as AdventureLine wrote it.
    if (e.killedBy.by == Harm::By::Trap ? !ReadTrap(what, &e.killedBy.trap) : !ReadKind(what, &e.killedBy.kind)) {
      return false;
    }
  } else if (by != (e.ending == RunRecord::Ending::Sunset ? QByteArrayLiteral("night") : kNoWord) || what != kNoWord) {
    return false;
  }
  if (!ReadNumber(f[18], &e.rooms) || !ReadYesNo(f[19], &e.chamberReached) || !ReadNumber(f[20], &e.plundered) ||
      !ReadNumber(f[21], &e.dragonWakings)) {
    return false;
  }
  *entry = e;
  return true;
}

QByteArray TallyText(const Tally& tally) {
  // Twelve adventures with five survivors are written "12/5".
  return QByteArray::number(tally.adventures) + '/' + QByteArray::number(tally.survived);
}

bool ReadTally(const QByteArray& text, Tally* tally) {
  const QList<QByteArray> parts = text.split('/');
  // Exactly one slash: "12/5/1" and "12" are both refused.
  return parts.size() == 2 && ReadNumber(parts[0], &tally->adventures) && ReadNumber(parts[1], &tally->survived);
}

// The counts of the totals line, by their keys.
struct CountKey {
  const char* key;
  // A pointer to the count in AdventureTotals, so one table drives both the writing and the
  // reading of these seven counts.
  std::int64_t AdventureTotals::*count;
};
constexpr std::array<CountKey, 7> kCountKeys = {{
    {"adventures", &AdventureTotals::adventures},
    {"survived", &AdventureTotals::survived},
    {"gold", &AdventureTotals::gold},
    {"chamber-reached", &AdventureTotals::chamberReached},
    {"chamber-plundered", &AdventureTotals::chamberPlundered},
    {"plundered-gold", &AdventureTotals::plunderedGold},
    {"dragon-wakings", &AdventureTotals::dragonWakings},
}};

QByteArray TotalsLine(const AdventureTotals& t) {
  // Every field after the tag is key=value: "adventures=40", "end:monster:Orc=3",
  // "spell:none=10/2", "tower:NW=7/1".
  QList<QByteArray> fields = {"totals"};
  for (const CountKey& key : kCountKeys) fields += key.key + ('=' + QByteArray::number(t.*key.count));
  fields += "best=" + QByteArray::number(t.bestGold);
  for (const auto& [cause, count] : t.ends) fields += "end:" + CauseWord(cause) + '=' + QByteArray::number(count);
  for (const auto& [spell, tally] : t.bySpell) fields += "spell:" + SpellWord(spell) + '=' + TallyText(tally);
  for (const auto& [corner, tally] : t.byTower) fields += "tower:" + TowerWord(corner) + '=' + TallyText(tally);
  return fields.join('\t');
}

bool ReadTotalsField(const QByteArray& field, AdventureTotals* t) {
  // Splits at the first '='; a field with no '=' or with an empty key is refused.
  const qsizetype equals = field.indexOf('=');
  if (equals <= 0) return false;
  const QByteArray key = field.left(equals);
  const QByteArray value = field.mid(equals + 1);
  for (const CountKey& count : kCountKeys) {
    // A plain count key met twice is read both times, the later value kept.
    if (key == count.key) return ReadNumber(value, &(t->*count.count));
  }
  if (key == "best") return ReadNumber(value, &t->bestGold);
  if (key.startsWith("end:")) {
    Cause cause;
    // Checking contains before operator[] matters: operator[] inserts the entry, so a repeated
    // cause, spell or tower is refused rather than read over.
    return ReadCause(key.mid(4), &cause) && cause.kind != Cause::Kind::None && !t->ends.contains(cause) &&
           ReadNumber(value, &t->ends[cause]);
  }
  if (key.startsWith("spell:")) {
    Spell spell = Spell::None;
    return ReadSpell(key.mid(6), &spell) && !t->bySpell.contains(spell) && ReadTally(value, &t->bySpell[spell]);
  }
  if (key.startsWith("tower:")) {
    Corner corner = Corner::NorthWest;
    return ReadTower(key.mid(6), &corner) && !t->byTower.contains(corner) && ReadTally(value, &t->byTower[corner]);
  }
  return false;
}

bool ReadTotalsLine(const QList<QByteArray>& fields, AdventureTotals* totals) {
  AdventureTotals t;
  // Starts after the tag, which Decode has already matched; a line with no fields past it gives
  // all-zero totals, and any bad field fails the line with *totals unchanged.
  for (qsizetype i = 1; i < fields.size(); ++i) {
    if (!ReadTotalsField(fields[i], &t)) return false;
  }
  *totals = t;
  return true;
}

// --- Texts -------------------------------------------------------------------------

QString SetAsideName(const QString& folder, const QDateTime& when, int attempt) {
  // Named by the ending adventure's time, or the present when that is invalid, in local time:
  // "adventures.damaged-" then the date and time to the second, with "-2", "-3" and so on from the
  // second attempt.
  const QDateTime local = (when.isValid() ? when : QDateTime::currentDateTimeUtc()).toLocalTime();
  QString name = QStringLiteral("adventures.damaged-") + local.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  if (attempt > 1) name += QLatin1Char('-') + QString::number(attempt);
  return folder + QLatin1Char('/') + name + QStringLiteral(".tsv");
}

}  // namespace

// --- The entry -----------------------------------------------------------------------

AdventureEntry AdventureEntry::Of(const RunRecord& record, const QDateTime& when, std::uint64_t seed, bool seedChosen) {
  AdventureEntry entry;
  entry.adventurer = record.adventurer;
  entry.when = when.toUTC();
  entry.seed = seed;
  entry.seedChosen = seedChosen;
  entry.turns = record.turns;
  // An adventure still running is recorded as closed, and only a tower ending keeps the gold
  // carried out; every other ending counts 0.
  entry.ending = record.ending == RunRecord::Ending::Running ? RunRecord::Ending::Closed : record.ending;
  entry.gold = entry.ending == RunRecord::Ending::Tower ? record.goldCarriedOut : 0;
  if (entry.ending == RunRecord::Ending::Killed) entry.killedBy = record.killedBy;
  std::set<std::pair<int, int>> squares;
  // Rooms count distinct squares: steps on (1,1), (1,2) and (1,1) again make 2 rooms.
  for (const RunRecord::Entry& step : record.entries) squares.emplace(step.col, step.row);
  entry.rooms = static_cast<int>(squares.size());
  entry.chamberReached = record.chamberReached;
  // The plundered amounts are summed into one number of gold.
  for (const int gold : record.plundered) entry.plundered += gold;
  entry.dragonWakings = record.dragonWakings;
  return entry;
}

Cause Cause::Of(const AdventureEntry& entry) {
  Cause cause;
  switch (entry.ending) {
    // A tower ending returns the cause as constructed, with no kind set here.
    case RunRecord::Ending::Tower: return cause;
    case RunRecord::Ending::Sunset: cause.kind = Kind::Night; return cause;
    case RunRecord::Ending::Running:
    case RunRecord::Ending::Closed: cause.kind = Kind::Closed; return cause;
    case RunRecord::Ending::Killed: break;
  }
  const Harm& harm = entry.killedBy;
  switch (harm.by) {
    // Sneak attacks and swarms count under the monster that made them; a harm without a known
    // event becomes Unknown.
    case Harm::By::Monster:
    case Harm::By::SneakAttack:
    case Harm::By::Swarm:
      cause.kind = harm.kind == EventKind::None ? Kind::Unknown : Kind::Monster;
      cause.monster = harm.kind;
      break;
    case Harm::By::Trap:
      cause.kind = Kind::Trap;
      cause.trap = harm.trap;
      break;
    case Harm::By::CryptTrap:
      cause.kind = harm.kind == EventKind::None ? Kind::Unknown : Kind::CryptTrap;
      cause.monster = harm.kind;
      break;
    case Harm::By::Scorpion: cause.kind = Kind::Scorpion; break;
    case Harm::By::Potion: cause.kind = Kind::Potion; break;
    case Harm::By::Dragon: cause.kind = Kind::Dragon; break;
    case Harm::By::Unknown: cause.kind = Kind::Unknown; break;
  }
  return cause;
}

// --- Sums ----------------------------------------------------------------------------

void AdventureTotals::Add(const AdventureEntry& entry) {
  const int lived = entry.Survived() ? 1 : 0;
  ++adventures;
  survived += lived;
  // Only an entry that did not survive adds to the ends, under the cause Cause::Of gives it.
  if (!entry.Survived()) ++ends[Cause::Of(entry)];
  gold += entry.gold;
  bestGold = std::max(bestGold, entry.gold);
  chamberReached += entry.chamberReached ? 1 : 0;
  chamberPlundered += entry.plundered > 0 ? 1 : 0;
  plunderedGold += entry.plundered;
  dragonWakings += entry.dragonWakings;
  // Both tallies are bumped alike; operator[] creates a tally at a spell's or tower's first
  // adventure.
  for (Tally* tally : {&bySpell[entry.adventurer.spell], &byTower[entry.adventurer.tower]}) {
    ++tally->adventures;
    tally->survived += lived;
  }
}

void AdventureTotals::Add(const AdventureTotals& other) {
  adventures += other.adventures;
  survived += other.survived;
  for (const auto& [cause, count] : other.ends) ends[cause] += count;
  gold += other.gold;
  // The best gold is the larger of the two, not a sum; every other count adds.
  bestGold = std::max(bestGold, other.bestGold);
  chamberReached += other.chamberReached;
  chamberPlundered += other.chamberPlundered;
  plunderedGold += other.plunderedGold;
  dragonWakings += other.dragonWakings;
  auto addTallies = [](auto& into, const auto& from) {
    for (const auto& [key, tally] : from) {
      into[key].adventures += tally.adventures;
      into[key].survived += tally.survived;
    }
  };
  addTallies(bySpell, other.bySpell);
  addTallies(byTower, other.byTower);
}

bool RanksBefore(const AdventureEntry& a, const AdventureEntry& b) {
  // More gold ranks first, then fewer turns, then the earlier time: 100 gold in 30 turns before
  // 100 gold in 40.
  if (a.gold != b.gold) return a.gold > b.gold;
  if (a.turns != b.turns) return a.turns < b.turns;
  return a.when < b.when;
}

namespace {

// Where the best adventures of a list stand in it, best first.
std::vector<std::size_t> BestPlaces(const std::vector<AdventureEntry>& entries, std::size_t count) {
  // Only survivors are ranked at all.
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Survived()) places.push_back(i);
  }
  const auto better = [&](std::size_t a, std::size_t b) {
    if (RanksBefore(entries[a], entries[b])) return true;
    if (RanksBefore(entries[b], entries[a])) return false;
    // Entries that rank alike keep their order in the list, so the comparison is a strict weak
    // order and the result does not vary with partial_sort.
    return a < b;
  };
  // Never more places than survivors; a count of 0 gives none.
  const std::size_t kept = std::min(count, places.size());
  std::partial_sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(kept), places.end(), better);
  places.resize(kept);
  return places;
}

}  // namespace

std::vector<AdventureEntry> BestAdventures(const AdventureBook& book, std::size_t count) {
  std::vector<AdventureEntry> best;
  // The best come back best first, as copies.
  for (const std::size_t place : BestPlaces(book.entries, count)) best.push_back(book.entries[place]);
  return best;
}

AdventureTotals Statistics(const AdventureBook& book) {
  // Entries dropped from the list were folded in as they went, so together the two count each
  // adventure Append has recorded once.
  AdventureTotals totals = book.folded;
  for (const AdventureEntry& entry : book.entries) totals.Add(entry);
  return totals;
}

std::vector<std::int32_t> LastGold(const AdventureBook& book, std::size_t count) {
  std::vector<std::int32_t> gold;
  // With 5 entries and a count of 3, first is 2 and the gold of entries 2, 3 and 4 comes back; a
  // count beyond the size gives all of them, oldest first.
  const std::size_t first = book.entries.size() - std::min(count, book.entries.size());
  for (std::size_t i = first; i < book.entries.size(); ++i) gold.push_back(book.entries[i].gold);
  return gold;
}

// --- Texts ---------------------------------------------------------------------------

QString ShownName(const Cause& cause) {
  switch (cause.kind) {
    case Cause::Kind::None: return QCoreApplication::translate("qlm::AdventureBook", "Out through a tower");
    case Cause::Kind::Monster: return ShownName(cause.monster);
    case Cause::Kind::Trap: return ShownName(cause.trap);
    case Cause::Kind::CryptTrap:
      //: What killed an adventurer: %1 is a sarcophagus or a chest, the name alone.
      return QCoreApplication::translate("qlm::AdventureBook", "%1 trap").arg(ShownName(cause.monster));
    // Scorpion and Potion reuse the texts of the Encounter and Adventure contexts, so they read as
    // those windows show them.
    case Cause::Kind::Scorpion: return QCoreApplication::translate("qlm::Encounter", "Scorpion");
    case Cause::Kind::Potion: return QCoreApplication::translate("qlm::Adventure", "Potion");
    case Cause::Kind::Dragon:
      //: What killed an adventurer, the name alone.
      return QCoreApplication::translate("qlm::AdventureBook", "Dragon");
    case Cause::Kind::Night:
      //: What ended an adventure outside a tower at sunset, the word alone.
      return QCoreApplication::translate("qlm::AdventureBook", "Night");
    case Cause::Kind::Closed:
      //: An adventure whose window was closed before its end.
      return QCoreApplication::translate("qlm::AdventureBook", "Left unfinished");
    case Cause::Kind::Unknown: break;
  }
  //: What killed an adventurer, when the game does not know.
  return QCoreApplication::translate("qlm::AdventureBook", "Unknown");
}

QString ShownEnding(const AdventureEntry& entry) {
  switch (entry.ending) {
    case RunRecord::Ending::Killed:
      //: How an adventure ended: %1 is what killed the adventurer, the name alone ("Orc", "Cave-In", "Potion").
      return QCoreApplication::translate("qlm::AdventureBook", "Killed: %1").arg(ShownName(Cause::Of(entry)));
    case RunRecord::Ending::Sunset: return QCoreApplication::translate("qlm::AdventureBook", "Overtaken by the night");
    case RunRecord::Ending::Tower:
    case RunRecord::Ending::Running:
    // Tower, running and closed endings show their cause's own name.
    case RunRecord::Ending::Closed: break;
  }
  return ShownName(Cause::Of(entry));
}

QString ShownWhen(const AdventureEntry& entry) {
  // Shown in the present locale's short format, in local time.
  return QLocale().toString(entry.when.toLocalTime(), QLocale::ShortFormat);
}

// --- The file ------------------------------------------------------------------------

AdventureBookFile::AdventureBookFile(const QString& folder) : AdventureBookFile(folder, Disk()) {}

// The sink is only used to write; reading goes straight to the file through LoadBook. The sink is
// kept by pointer, so it must outlive this object.
AdventureBookFile::AdventureBookFile(const QString& folder, FileSink& sink)
    : folder_(folder), path_(folder + QLatin1Char('/') + kFileName), sink_(&sink) {}

QByteArray AdventureBookFile::Encode(const AdventureBook& book) {
  // The totals line is always written, even when every count is 0, and each line ends in a
  // newline.
  QByteArray bytes = kBookFormat + '\t' + QByteArray::number(kBookVersion) + '\n';
  bytes += TotalsLine(book.folded) + '\n';
  for (const AdventureEntry& entry : book.entries) bytes += AdventureLine(entry) + '\n';
  return bytes;
}

bool AdventureBookFile::Decode(const QByteArray& bytes, AdventureBook* book, QString* reason) {
  auto fail = [reason](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  if (bytes.isEmpty()) return fail(QCoreApplication::translate("qlm::AdventureBook", "the file is empty"));
  // Decoded only to learn whether the bytes are valid UTF-8; the text itself is dropped.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)utf8.decode(bytes);
  if (utf8.hasError() || bytes.contains('\0')) {
    return fail(QCoreApplication::translate("qlm::AdventureBook", "the file is not text"));
  }
  // A line's carriage return is dropped, so a file with CRLF line ends reads the same.
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  // There is always a first line, since the bytes were found not empty above.
  const QList<QByteArray> header = lines[0].split('\t');
  if (header.size() != 2 || header[0] != kBookFormat) {
    return fail(QCoreApplication::translate("qlm::AdventureBook", "the file is not a record of adventures"));
  }
  if (header[1] != QByteArray::number(kBookVersion)) {
    //: %1 is the version the file names.
    return fail(QCoreApplication::translate("qlm::AdventureBook",
                                            "the file is of version %1, which this version of the game cannot read")
                    .arg(QString::fromUtf8(header[1])));
  }
  AdventureBook read;
  bool totalsSeen = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Skips empty lines, such as the one after the final newline.
    if (lines[i].isEmpty()) continue;
    const QList<QByteArray> fields = lines[i].split('\t');
    bool ok = false;
    if (fields[0] == "adventure") {
      read.entries.emplace_back();
      ok = ReadAdventureLine(fields, &read.entries.back());
    } else if (fields[0] == "totals" && !totalsSeen) {
      totalsSeen = true;
      ok = ReadTotalsLine(fields, &read.folded);
    }
    if (!ok) {
      //: %1 is the number of the line, counted from 1.
      return fail(QCoreApplication::translate("qlm::AdventureBook", "line %1 cannot be read").arg(i + 1));
    }
  }
  *book = std::move(read);
  return true;
}

void AdventureBookFile::Append(AdventureBook& book, const AdventureEntry& entry) {
  book.entries.push_back(entry);
  // Nothing is folded until the list holds more than kListed entries.
  if (book.entries.size() <= kListed) return;
  // The last kListed stay listed, and so do the best, however old.
  const std::vector<std::size_t> best = BestPlaces(book.entries, kBest);
  const std::size_t firstListed = book.entries.size() - kListed;
  std::vector<AdventureEntry> kept;
  kept.reserve(kListed + kBest);
  for (std::size_t i = 0; i < book.entries.size(); ++i) {
    // An entry both recent and among the best is kept once, and the kept ones stay in file order.
    if (i >= firstListed || std::find(best.begin(), best.end(), i) != best.end()) {
      kept.push_back(std::move(book.entries[i]));
    } else {
      // Each dropped entry goes into the totals, so Statistics still counts it.
      book.folded.Add(book.entries[i]);
    }
  }
  book.entries = std::move(kept);
}

namespace {

// The file as it lies on the disk.
struct Loaded {
  enum class State : std::uint8_t { Missing, Unopened, Damaged, Read };
  State state = State::Missing;
  AdventureBook book;
  QString reason;  // why it was not opened, or why it is no book
};

Loaded LoadBook(const QString& path) {
  Loaded loaded;
  QFile file(path);
  // Missing is no error: the first adventure starts a new book.
  if (!file.exists()) return loaded;
  if (!file.open(QIODevice::ReadOnly)) {
    loaded.state = Loaded::State::Unopened;
    loaded.reason = file.errorString();
    return loaded;
  }
  loaded.state = Loaded::State::Damaged;
  // The size is checked before reading, so an oversized file is never read into memory.
  if (file.size() > kLargestBook) {
    loaded.reason =
        QCoreApplication::translate("qlm::AdventureBook", "the file is too large to be a record of adventures");
  } else if (AdventureBookFile::Decode(file.readAll(), &loaded.book, &loaded.reason)) {
    loaded.state = Loaded::State::Read;
  }
  return loaded;
}

}  // namespace

AdventureBookFile::Reading AdventureBookFile::Read() const {
  Loaded loaded = LoadBook(path_);
  Reading reading;
  switch (loaded.state) {
    case Loaded::State::Missing: break;
    // A missing file gives an empty book and no message.
    case Loaded::State::Read: reading.book = std::move(loaded.book); break;
    case Loaded::State::Unopened:
      //: %1 is the file's path, %2 the reason.
      reading.message =
          QCoreApplication::translate("qlm::AdventureBook", "The record of your adventures, %1, cannot be opened:\n%2")
              .arg(path_, loaded.reason);
      break;
    case Loaded::State::Damaged:
      //: %1 is the file's path, %2 the reason.
      reading.message = QCoreApplication::translate("qlm::AdventureBook",
                                                    "The record of your adventures, %1, cannot be read: %2.\n"
                                                    "It will be kept under another name when the next adventure ends.")
                            .arg(path_, loaded.reason);
      break;
  }
  return reading;
}

AdventureBookFile::Outcome AdventureBookFile::Add(const AdventureEntry& entry) const {
  Outcome outcome;
  auto refuse = [&](const QString& reason) {
    //: %1 is the file's path, %2 the reason.
    outcome.message =
        QCoreApplication::translate("qlm::AdventureBook", "This adventure could not be recorded in %1:\n%2")
            .arg(path_, reason);
    return outcome;
  };
  QString error;
  if (!MakeFolder(folder_, &error)) return refuse(error);
  // Held from here to the return, so the load, the set-aside and the write all happen while this
  // lock lives.
  const FileLock lock(path_);

  Loaded loaded = LoadBook(path_);
  // A file that could not be opened was never read, so it is refused rather than set aside or
  // written over.
  if (loaded.state == Loaded::State::Unopened) return refuse(loaded.reason);
  if (loaded.state == Loaded::State::Damaged) {
    // Set aside under a name of its own, never over another file.
    for (int attempt = 1; attempt <= 100 && outcome.setAside.isEmpty(); ++attempt) {
      const QString aside = SetAsideName(folder_, entry.when, attempt);
      if (!QFileInfo::exists(aside) && QFile::rename(path_, aside)) outcome.setAside = aside;
    }
    if (outcome.setAside.isEmpty()) {
      //: %1 is the reason the file cannot be read.
      return refuse(
          QCoreApplication::translate("qlm::AdventureBook", "the record there cannot be read (%1) nor set aside")
              .arg(loaded.reason));
    }
    // The damaged file is now set aside, so the new adventure starts a fresh book.
    loaded.book = AdventureBook{};
  }

  Append(loaded.book, entry);
  // refuse only fills the message here; its returned copy is not needed.
  if (!sink_->Replace(path_, Encode(loaded.book), &error)) refuse(error);
  // Written only when no message was set, that is when the write did not fail.
  outcome.written = outcome.message.isEmpty();
  if (!outcome.setAside.isEmpty()) {
    //: %1 is the file's path, %2 the reason it cannot be read, %3 the path it was kept under.
    const QString setAside = QCoreApplication::translate("qlm::AdventureBook",
                                                         "The record of your adventures, %1, could not be read: %2.\n"
                                                         "It was kept as %3, and a new record was begun.")
                                 .arg(path_, loaded.reason, outcome.setAside);
    // The set-aside notice comes first, any write error after a blank line.
    outcome.message = outcome.message.isEmpty() ? setAside : setAside + QStringLiteral("\n\n") + outcome.message;
  }
  return outcome;
}

}  // namespace qlm
