/*
 * Reads the list table and list override table as the reader passes their destinations, and
 * numbers list paragraphs from them; it also reads and counts old-style \pn numbers. Opens
 * switches the destination and resets the definition being built, Property and LevelChar fill it
 * in, and EndDestination stores it, so a level is stored before the list that holds it closes.
 * FindList goes from a paragraph's \ls to an override and from the override's list id to a list.
 * TableNumber then advances counters kept per override and copies them per list, so that another
 * override of the same list sees them. OldLists keeps ten outline counters, one per \pnlvl from 0
 * to 9.
 */
#include "rtf/Lists.h"

#include "rtf/Numbers.h"
#include "rtf/Tables.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace qlm::rtf {
namespace {

// The highest list number counted to, and the most lists and list overrides kept.
constexpr int kMaxListNumber = 1'000'000;
// Once this many ids are kept, a new id is dropped, but a definition under an id already kept
// still replaces the old one.
constexpr std::size_t kMaxLists = 2000;

}  // namespace

// ------------------------------------------------------------------ the list tables

bool ListTable::Opens(Word word, Dest& dest, Dest outer) {
  // The destination the word opens, where it may stand, and the definition it starts.
  const auto open = [&dest](bool allowed, Dest opened, auto&& start) {
    // Where the word may not stand, `dest` and the definition being read stay as they were, yet
    // Opens still returns true, so a stray \list outside \listtable changes nothing.
    if (!allowed) return;
    dest = opened;
    start();
  };
  switch (word) {
    // The tables are read only at the text's level; anywhere else their whole group is skipped.
    case Word::ListTable: dest = outer == Dest::Text ? Dest::ListTable : Dest::Skip; return true;
    case Word::OverrideTable: dest = outer == Dest::Text ? Dest::OverrideTable : Dest::Skip; return true;
    case Word::List: open(dest == Dest::ListTable, Dest::List, [this] { list_ = ListDef{}; }); return true;
    case Word::ListLevel:
      open(dest == Dest::List || dest == Dest::OverrideLevel, Dest::ListLevel, [this] {
        level_ = LevelDef{};
        levelRaw_.clear();
      });
      return true;
    case Word::LevelText: open(dest == Dest::ListLevel, Dest::LevelText, [this] { levelText_.clear(); }); return true;
    case Word::LevelNumbers:
      open(dest == Dest::ListLevel, Dest::LevelNumbers, [this] {
        levelNumbers_.clear();
        // Set when the group opens, even if it stays empty: an empty \levelnumbers then keeps none
        // of the level's number places in EndListLevel.
        level_.hasNumbers = true;
      });
      return true;
    case Word::ListOverride:
      open(dest == Dest::OverrideTable, Dest::Override, [this] { override_ = OverrideDef{}; });
      return true;
    case Word::LfoLevel:
      open(dest == Dest::Override, Dest::OverrideLevel, [this] { lfo_ = OverrideLevelDef{}; });
      return true;
    default: return false;
  }
}

void ListTable::Property(Word word, Dest dest, bool on, int value) {
  switch (dest) {
    case Dest::List:
      if (word == Word::ListId) list_.id = value;
      break;
    case Dest::ListLevel:
      if (word == Word::LevelNfc) level_.numbering = LevelNumbering(value);
      // The start is clamped, so -5 reads as 0 and 2,000,000 reads as 1,000,000.
      if (word == Word::LevelStart) level_.start = std::clamp(value, 0, kMaxListNumber);
      // Values above 2 read as 2, which puts nothing after the number.
      if (word == Word::LevelFollow) level_.follow = std::clamp(value, 0, 2);
      if (word == Word::LevelLegal) level_.legal = on;
      if (word == Word::LevelNoRestart) level_.noRestart = on;
      break;
    case Dest::Override:
      if (word == Word::ListId) override_.listId = value;
      if (word == Word::Ls) override_.ls = value;
      break;
    case Dest::OverrideLevel:
      if (word == Word::LevelStart) lfo_.start = std::clamp(value, 0, kMaxListNumber);
      // A start read here counts only when this word sets `restart`; StartOf ignores `start`
      // otherwise.
      if (word == Word::OverrideStart) lfo_.restart = true;
      if (word == Word::OverrideFormat) lfo_.format = true;
      break;
    default: break;
  }
}

void ListTable::LevelChar(Dest dest, QChar c) {
  QString& text = dest == Dest::LevelText ? levelText_ : levelNumbers_;
  if (text.size() <= kMaxListText) text.append(c);
}

void ListTable::EndDestination(Dest closing, Dest outer, const State& closingState, const Tables& tables) {
  switch (closing) {
    case Dest::LevelText: {
      // The first character is the length of the text.
      const qsizetype length = levelText_.isEmpty() ? 0 : levelText_.at(0).unicode();
      levelRaw_ = levelText_.mid(1, length);
      // The length character normally cuts off the closing ';'. When it claims more than there is,
      // for example 5 over [5, 0, '.', ';'], mid gives [0, '.', ';'] and the ';' is chopped here,
      // leaving [0, '.'].
      if (length >= levelText_.size() && levelRaw_.endsWith(QLatin1Char(';'))) levelRaw_.chop(1);
      break;
    }
    case Dest::LevelNumbers: level_.numbers = levelNumbers_; break;
    case Dest::ListLevel: EndListLevel(outer, closingState, tables); break;
    case Dest::List:
      // A later \list with the same \listid replaces the earlier one.
      if (lists_.size() < kMaxLists || lists_.contains(list_.id)) lists_[list_.id] = std::move(list_);
      break;
    case Dest::OverrideLevel:
      // An override keeps at most kListLevels levels; any further \lfolevel is dropped.
      if (override_.levels.size() < static_cast<std::size_t>(kListLevels)) override_.levels.push_back(lfo_);
      break;
    case Dest::Override:
      if (overrides_.size() < kMaxLists || overrides_.contains(override_.ls)) overrides_[override_.ls] = override_;
      break;
    default: break;
  }
}

// The end of a list level's group: its text, with the places of its numbers marked, and
// its indents, go to the list or the override it belongs to.
void ListTable::EndListLevel(Dest outer, const State& closingState, const Tables& tables) {
  const Para& para = closingState.para;
  // The indents come from the \li and \fi read inside the level's own group, which the closing
  // state still holds.
  level_.left = para.left;
  level_.first = para.first;
  level_.hasLeft = para.hasLeft;
  level_.hasFirst = para.hasFirst;
  // With a symbol font, SymbolCode maps the bullet characters of the text to Unicode bullets.
  const FontEntry* font = tables.Font(closingState.chars.font);
  const bool symbols = font != nullptr && font->symbol;
  level_.text.clear();
  for (qsizetype i = 0; i < levelRaw_.size(); ++i) {
    const char16_t unit = levelRaw_.at(i).unicode();
    // A unit below kListLevels marks the number of that level. With \levelnumbers given, it is
    // kept only when the list of places names its 1-based position: raw [0, '.'] with places [1]
    // keeps the 0.
    if (unit < kListLevels) {
      // The number of a level, where \levelnumbers names the place (when it is given).
      if (!level_.hasNumbers || level_.numbers.contains(QChar(static_cast<char16_t>(i + 1)))) {
        level_.text.append(QChar(unit));
      }
    } else if (const int code = SymbolCode(unit, symbols); code >= 0) {
      level_.text.append(QChar(SymbolBullet(code)));
    } else if (unit >= 0x20) {
      level_.text.append(QChar(unit));
    }
  }
  // A level read inside \lfolevel becomes that override level's own format, not a level of the
  // list.
  if (outer == Dest::List) {
    if (list_.levels.size() < static_cast<std::size_t>(kListLevels)) list_.levels.push_back(level_);
  } else if (outer == Dest::OverrideLevel) {
    lfo_.level = level_;
    lfo_.hasLevel = true;
  }
}

// The list override, list and level of a paragraph's \ls and \ilvl; false when the
// list table does not define them.
bool ListTable::FindList(const Para& para, const OverrideDef*& override, const ListDef*& list, int& level) const {
  if (!para.inList) return false;
  const auto o = overrides_.find(para.list);
  if (o == overrides_.end()) return false;
  const auto l = lists_.find(o->second.listId);
  if (l == lists_.end() || l->second.levels.empty()) return false;
  override = &o->second;
  list = &l->second;
  // An \ilvl beyond the list's levels uses its last level: \ilvl 5 in a three-level list gives
  // level 2.
  level = std::min(para.level, static_cast<int>(l->second.levels.size()) - 1);
  return true;
}

void ListTable::TableLevelIndents(const Para& para, int& left, int& first) const {
  const OverrideDef* override = nullptr;
  const ListDef* list = nullptr;
  int k = 0;
  if (!FindList(para, override, list, k)) return;
  const LevelDef& level = LevelOf(*override, *list, k);
  if (!para.hasLeft && level.hasLeft) left = level.left;
  if (!para.hasFirst && level.hasFirst) first = level.first;
}

// Each list override (\ls) counts on its own, and a level counts from its start again
// after an item of a level above.
bool ListTable::TableNumber(const Para& para, QString& number) {
  const OverrideDef* override = nullptr;
  const ListDef* list = nullptr;
  int level = 0;
  if (!FindList(para, override, list, level)) return false;
  // operator[] creates counters with every level not live the first time an \ls or list id
  // numbers.
  ListCounters& counters = counters_[override->ls];
  ListCounters& current = listCurrent_[list->id];
  const auto at = static_cast<std::size_t>(level);
  // The first item of a level, or the first after a reset, takes the start. Later items add 1, up
  // to kMaxListNumber.
  counters.value[at] =
      counters.live[at] ? std::min(counters.value[at] + 1, kMaxListNumber) : StartOf(*override, *list, level);
  counters.live[at] = true;
  current.value[at] = counters.value[at];
  current.live[at] = true;
  const int levels = static_cast<int>(list->levels.size());
  // An item resets every deeper level in both maps, except defined levels marked noRestart. Levels
  // the list does not define are always reset.
  for (int deeper = level + 1; deeper < kListLevels; ++deeper) {
    if (deeper >= levels || !LevelOf(*override, *list, deeper).noRestart) {
      counters.live[static_cast<std::size_t>(deeper)] = false;
      current.live[static_cast<std::size_t>(deeper)] = false;
    }
  }
  const LevelDef& def = LevelOf(*override, *list, level);
  number.clear();
  for (const QChar ch : def.text) {
    const char16_t unit = ch.unicode();
    if (unit >= kListLevels) {
      number += ch;
      continue;
    }
    // A mark for a level the list does not define shows nothing.
    if (unit >= levels) continue;
    // A level above takes its current number: this override's, or else the list's, as
    // another override of the list left it.
    const int value = counters.live[unit]  ? counters.value[unit]
                      : current.live[unit] ? current.value[unit]
                                           : StartOf(*override, *list, unit);
    // Legal numbering writes the numbers of the levels above in Arabic figures; the
    // level's own keeps its format.
    Numbering numbering = LevelOf(*override, *list, unit).numbering;
    // With legal numbering and levels 0 and 1 in Roman numerals, a level-1 item writes level 0's
    // value in Arabic figures and its own in Roman numerals.
    if (def.legal && unit != level && numbering != Numbering::None) numbering = Numbering::Arabic;
    number += NumberText(value, numbering);
  }
  // An empty number gets no tab or blank after it.
  if (!number.isEmpty() && def.follow < 2) number += QLatin1Char(def.follow == 0 ? '\t' : ' ');
  return true;
}

// ------------------------------------------------------------------ old-style numbers

void OldLists::DefinitionWord(const WordInfo& info, bool hasParam, int value, Dest& dest, Dest outer) {
  switch (info.word) {
    case Word::Pn:
      // \pn opens a definition only in a group directly in the text.
      if (outer == Dest::Text && (dest == Dest::Text || dest == Dest::Skip)) {
        dest = Dest::PnDef;
        pnDef_ = ListNumber{};
        pnDef_.kind = ListNumber::Kind::Numbered;
      }
      break;
    case Word::PnLevel:
      // Clamped to 1–9 and \pnlvlbody's 0, so the level always indexes the ten counters.
      if (dest == Dest::PnDef && hasParam) pnDef_.level = std::clamp(value, 1, 9);
      break;
    case Word::PnBody:
      if (dest == Dest::PnDef) pnDef_.level = 0;
      break;
    case Word::PnBullet:
      if (dest == Dest::PnDef) pnDef_.kind = ListNumber::Kind::Bullet;
      break;
    case Word::PnContinue:
      if (dest == Dest::PnDef) pnDef_.kind = ListNumber::Kind::Continue;
      break;
    case Word::PnNumbering:
      if (dest == Dest::PnDef) pnDef_.numbering = info.numbering;
      break;
    case Word::PnStart:
      if (dest == Dest::PnDef) pnDef_.start = std::clamp(value, 0, 100'000);
      break;
    case Word::PnBefore:
      if (dest == Dest::PnDef) {
        dest = Dest::PnBefore;
        pnDef_.before.clear();
      }
      break;
    case Word::PnAfter:
      if (dest == Dest::PnDef) {
        dest = Dest::PnAfter;
        pnDef_.after.clear();
      }
      break;
    default: break;
  }
}

void OldLists::Char(Dest dest, QChar c) {
  QString& text = dest == Dest::PnBefore ? pnDef_.before : pnDef_.after;
  if (text.size() < kMaxListText) text.append(c);
}

QString OldLists::CountedNumber(const ListNumber& list) {
  if (list.kind == ListNumber::Kind::Bullet) {
    // The bullet is usually the Symbol font's 0xB7, which is U+2022 in Unicode.
    const QString before = list.before.trimmed();
    // A \pntxtb of the Symbol bullet, as U+00B7 or its private-use U+F0B7, or no text at all,
    // shows as U+2022.
    return (before.isEmpty() || before == QStringLiteral("\u00b7") || before == QStringLiteral("\uf0b7")
                ? QStringLiteral("\u2022")
                : before) +
           QLatin1Char('\t');
  }
  PnCounter& counter = pnCounters_[static_cast<std::size_t>(list.level)];
  // A level goes on counting only while its numbering stays the same: after 1, 2 in Arabic, a
  // Roman item at the same level starts again from its own \pnstart. At kMaxListNumber it also
  // starts again.
  if (counter.live && counter.numbering == list.numbering && counter.value < kMaxListNumber) {
    ++counter.value;
  } else {
    counter = PnCounter{true, list.numbering, list.start};
  }
  // A new item at a level ends the count of every deeper level, so the next deeper item starts
  // again.
  for (std::size_t deeper = static_cast<std::size_t>(list.level) + 1; deeper < pnCounters_.size(); ++deeper) {
    pnCounters_[deeper].live = false;
  }
  // The number's text sits between the \pntxtb and \pntxta texts, and a tab follows.
  return list.before + NumberText(counter.value, list.numbering) + list.after + QLatin1Char('\t');
}

}  // namespace qlm::rtf
