#pragma once
// List numbers: the list table and list override table (\listtable, \listoverridetable)
// with the paragraphs' \ls and \ilvl, and the old-style numbers (\pn).

#include "rtf/ReaderState.h"
#include "rtf/Words.h"

#include <QString>

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace qlm::rtf {

class Tables;

// The list table and the list override table: the definitions read, and the counters of
// the lists as the paragraphs in them are numbered.
class ListTable {
 public:
  // Whether `word` opens a destination of the list tables; where it may stand (`dest`
  // where it stands, `outer` around its group) `dest` becomes that destination.
  bool Opens(Word word, Dest& dest, Dest outer);
  // A word that gives a property of the definition being read in `dest`.
  void Property(Word word, Dest dest, bool on, int value);
  // A character of a level's text or of the places of its numbers.
  void LevelChar(Dest dest, QChar c);
  // The group that held `closing` ends inside one of `outer`, in the state `closingState`
  // (a list level takes its indents, and the font of its bullet, from it).
  void EndDestination(Dest closing, Dest outer, const State& closingState, const Tables& tables);

  // A paragraph's indents from its list level, where it states none of its own.
  void LevelIndents(const Para& para, int& left, int& first) const {
    if (para.inList) TableLevelIndents(para, left, first);
  }
  // The number of a paragraph in a list of the list table, counted on: false when the
  // list table does not define the paragraph's list.
  bool Number(const Para& para, QString& number) { return para.inList && TableNumber(para, number); }

 private:
  // A level of a list in the list table (\listlevel).
  struct LevelDef {
    Numbering numbering = Numbering::Arabic;
    int start = 1;
    int follow = 0;  // after the number: 0 a tab, 1 a blank, 2 nothing
    bool legal = false;  // every number in the text in Arabic figures
    bool noRestart = false;  // not counted again from the start under a new item above
    // The text, in which a character below kListLevels stands for the number of that level.
    QString text;
    QString numbers;  // \levelnumbers: the places of those characters in the text, from 1
    bool hasNumbers = false;
    int left = 0;  // twips
    int first = 0;
    bool hasLeft = false;
    bool hasFirst = false;
  };
  struct ListDef {
    int id = 0;
    std::vector<LevelDef> levels;
  };
  // A level of a list override (\lfolevel): a start of its own, a format of its own.
  struct OverrideLevelDef {
    bool restart = false;
    int start = -1;
    bool format = false;
    bool hasLevel = false;
    LevelDef level;
  };
  struct OverrideDef {
    int ls = 0;
    int listId = 0;
    std::vector<OverrideLevelDef> levels;
  };
  struct ListCounters {
    std::array<int, kListLevels> value{};
    std::array<bool, kListLevels> live{};
  };

  void TableLevelIndents(const Para& para, int& left, int& first) const;
  bool TableNumber(const Para& para, QString& number);
  void EndListLevel(Dest outer, const State& closingState, const Tables& tables);
  bool FindList(const Para& para, const OverrideDef*& override, const ListDef*& list, int& level) const;
  // Level `k` of a list as an override shows it.
  static const LevelDef& LevelOf(const OverrideDef& override, const ListDef& list, int k) {
    const auto at = static_cast<std::size_t>(k);
    if (at < override.levels.size() && override.levels[at].format && override.levels[at].hasLevel) {
      return override.levels[at].level;
    }
    return list.levels[at];
  }

  static int StartOf(const OverrideDef& override, const ListDef& list, int k) {
    const auto at = static_cast<std::size_t>(k);
    if (at < override.levels.size() && override.levels[at].restart) {
      const OverrideLevelDef& own = override.levels[at];
      if (own.start >= 0) return own.start;
      if (own.hasLevel) return own.level.start;
    }
    return LevelOf(override, list, k).start;
  }

  std::unordered_map<int, ListDef> lists_;
  std::unordered_map<int, OverrideDef> overrides_;
  std::unordered_map<int, ListCounters> counters_;
  std::unordered_map<int, ListCounters> listCurrent_;  // by list, whichever override numbered last
  // What is being read of the tables.
  ListDef list_;
  LevelDef level_;
  QString levelText_;
  QString levelRaw_;
  QString levelNumbers_;
  OverrideDef override_;
  OverrideLevelDef lfo_;
};

// Old-style list numbers: the definition being read (\pn), and the count of each outline level.
class OldLists {
 public:
  // A word of a number's definition; `dest` becomes the destination it opens where it
  // may stand (`outer` around its group).
  void DefinitionWord(const WordInfo& info, bool hasParam, int value, Dest& dest, Dest outer);
  // A character of the text before or after the number.
  void Char(Dest dest, QChar c);
  // The definition read, at the end of its group.
  const ListNumber& Definition() const { return pnDef_; }
  // The number of an old-style list item, made from its \pn definition. Each outline
  // level counts on its own and starts again under a new item of a level above it.
  QString Number(const ListNumber& list) {
    using Kind = ListNumber::Kind;
    return list.kind == Kind::None || list.kind == Kind::Continue ? QString() : CountedNumber(list);
  }
  // A paragraph that is no list item ends the lists.
  void EndLists() {
    for (PnCounter& counter : pnCounters_) counter.live = false;
  }

 private:
  QString CountedNumber(const ListNumber& list);

  // An old-style outline level's count.
  struct PnCounter {
    bool live = false;
    Numbering numbering = Numbering::Arabic;
    int value = 0;
  };
  ListNumber pnDef_;
  std::array<PnCounter, 10> pnCounters_{};
};

}  // namespace qlm::rtf
