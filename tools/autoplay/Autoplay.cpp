/*
 * Plays one whole adventure of the game with scripted choices and checks the game's rules after
 * every step, throwing Broken through Fail at the first breach. Autoplayer takes the place of the
 * windows: the game calls back into it for message boxes, the save dialog, encounters, the Dragon
 * and clips, and it answers with picks from its own seeded stream, while the game's dice come from
 * a second seeded stream. Play rolls an adventurer through SetupRules, builds the Adventure, then
 * repeats ChooseAction, Do and Check until the game closes. It then presses every control to
 * confirm that nothing changes, and compares the book of adventures with the run. Flags such as
 * ended_, encounterShown_ and clipOpen_, together with the passages and treasure bitsets, carry
 * state from one callback and Check to the next.
 */
#include "Autoplay.h"

#include "game/Dice.h"
#include "records/AdventureBook.h"
#include "setup/SetupRules.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <map>

namespace qlm::autoplay {

namespace {

// No adventure takes this many actions in the main window, nor this many clicks in
// one encounter: every move and search costs one of the 30 turns, and what is free
// (a question declined, a spell) cannot be repeated for long by chance.
constexpr int kMostActions = 1000;
constexpr int kMostClicks = 500;

// The player's names and ages, typed into the setup dialog.
const char* const kNames[] = {"Unknown Adventurer", "Mira", "Old Tobble", "Xy", ""};
// Besides plain whole numbers, the list holds a fraction, words, a leading space and a negative,
// all handed to EnterDungeon exactly as typed.
const char* const kAges[] = {"27", "99", "0", "3.5", "old", " 41 years", "-5"};

// The message boxes that may still come once the adventure has ended: the outcome,
// the high score, the question about the log and the troubles of writing files.
bool EndingBox(const QString& title) {
  return title == QLatin1String("Game Over") || title == QLatin1String("You made it!") ||
         title == QLatin1String("End Game") || title == Adventure::kAppTitle;
}

// Packs a square into one integer with 16 slots per column, which RouteTo undoes with / 16 and %
// 16; column 2, row 5 gives 37. Keys stay distinct only while rows are fewer than 16.
int Key(int col, int row) { return col * 16 + row; }

// Directions are indexed 0 North, 1 East, 2 South, 3 West, with rows growing southward; (d + 2) %
// 4 is the opposite side, so East (1) faces West (3).
const int kStepCol[4] = {0, 1, 0, -1};
const int kStepRow[4] = {-1, 0, 1, 0};
const char* const kDirectionNames[4] = {"North", "East", "South", "West"};

bool OnBoard(int col, int row) { return col >= 0 && col < kColumns && row >= 0 && row < kRows; }

// What killed the adventurer, in the report's words: the monster, swarm or trap, what
// was in the crypt, the potion or the Dragon.
QString CauseOf(const Harm& harm) {
  // Harm::By::Unknown, and any value the switch does not list, falls through to "unknown".
  switch (harm.by) {
    case Harm::By::Monster:
    case Harm::By::Swarm: return NameOf(harm.kind);
    case Harm::By::SneakAttack: return NameOf(harm.kind) + QStringLiteral(" (sneak attack)");
    case Harm::By::Trap: return NameOf(harm.trap);
    case Harm::By::CryptTrap: return NameOf(harm.kind) + QStringLiteral(" trap");
    case Harm::By::Scorpion: return QStringLiteral("Scorpion");
    case Harm::By::Potion: return QStringLiteral("Potion");
    case Harm::By::Dragon: return QStringLiteral("Dragon");
    case Harm::By::Unknown: break;
  }
  return QStringLiteral("unknown");
}

}  // namespace

// Returns a static string; "?" covers a value outside the enum.
const char* StrategyName(Strategy strategy) {
  switch (strategy) {
    case Strategy::Random: return "random";
    case Strategy::Chamber: return "chamber";
    case Strategy::Search: return "search";
  }
  return "?";
}

// The match is exact and case-sensitive against StrategyName; on no match, strategy is left as it
// was and false is returned.
bool ParseStrategy(const QString& name, Strategy& strategy) {
  for (Strategy s : kStrategies) {
    if (name == QLatin1String(StrategyName(s))) {
      strategy = s;
      return true;
    }
  }
  return false;
}

// The hook runs before the roll, so a Fail thrown from it stops the roll from happening at all.
int SeededDice::RandomRange(double low, int high) {
  if (onRoll) onRoll(low, high);
  return dice_.RandomRange(low, high);
}

// The game's dice and the player's choices are seeded from the same seed but draw separate
// sequences, since choices_ takes the seed mixed with a fixed constant.
Autoplayer::Autoplayer(Strategy strategy, std::uint64_t seed, const QDir& media, const QDir& records,
                       const QImage& texture, const Options& options)
    : strategy_(strategy),
      media_(media),
      records_(records),
      texture_(texture),
      options_(options),
      seed_(seed),
      dice_(seed),
      choices_(seed ^ 0x9e3779b97f4a7c15ULL),
      encounter_(g_, *this),
      highScore_(records.filePath(QStringLiteral("qlm.ini")), HighScoreFile::BuiltInKey()) {
  // The dice are installed as the global source before anything can roll, and the old source is
  // kept so the destructor can put it back.
  previousDice_ = SetRandomSource(&dice_);
  // Every roll the game makes passes through this check: none may come after CloseMainWindow, and
  // none may ask for an empty range.
  dice_.onRoll = [this](double low, int high) {
    if (ended_) Fail(QStringLiteral("the dice were rolled after the end of the adventure"));
    if (high < low) Fail(QStringLiteral("the dice were asked for %1 to %2").arg(low).arg(high));
  };
}

Autoplayer::~Autoplayer() { SetRandomSource(previousDice_); }

// Every failed check leaves by this exception, so a broken run never reaches the following steps.
void Autoplayer::Fail(const QString& what) const { throw Broken{what}; }

// Callers pass the last valid choice as high, as in Pick(0, size - 1).
int Autoplayer::Pick(int low, int high) { return choices_.RandomRange(low, high); }

void Autoplayer::Trace(const QString& line) const {
  if (options_.verbose) std::printf("  > %s\n", qPrintable(line));
}

// Returns the last `lines` lines of the main log, with trailing empty lines dropped first. For
// "a\nb\nc\n" and 2, the split gives a, b, c and an empty line; the empty line goes, and mid(1)
// yields "b\nc". Without a game, the result is empty.
QString Autoplayer::LogTail(int lines) const {
  if (!game_) return QString();
  QStringList all = game_->MainLog().Text.split(QLatin1Char('\n'));
  while (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------
// One adventure

void Autoplayer::RollAdventurer() {
  // The setup dialog: rolled (and maybe rolled again), a name, an age, a sex, a
  // spell and a tower. No high-score file yet, and a best so far drawn from a few
  // amounts, so that some adventures set a new high score and some do not.
  QFile::remove(highScore_.Path());
  // Both record files are deleted first, so the book check at the end of Play finds this adventure
  // as its only entry.
  QFile::remove(records_.filePath(AdventureBookFile::kFileName));
  SetupRules setup(g_, highScore_);
  setup.Form_Load();
  // The dice are rolled again zero to two times before the dialog is activated.
  for (int rerolls = Pick(0, 2); rerolls > 0; --rerolls) setup.Roll();
  setup.Form_Activate();
  // One choice after another: the order of a call's arguments is the compiler's, and the
  // same seed is to play the same adventure whatever compiled the tool.
  const char* const name = kNames[Pick(0, std::size(kNames) - 1)];
  const char* const age = kAges[Pick(0, std::size(kAges) - 1)];
  const int spell = Pick(0, 3);
  const std::optional<Corner> tower = CornerAt(Pick(0, 3));
  const Sex sex = Coin() ? Sex::Male : Sex::Female;
  setup.EnterDungeon(QString::fromUtf8(name), QString::fromUtf8(age), spell, tower, sex);
  // Zero is listed twice, so two picks in five start with no best so far.
  static const int kBest[] = {0, 0, 300, 1000, 3000};
  g_.BestGold = kBest[Pick(0, std::size(kBest) - 1)];
  // These set the Chamber strategy's number of searches (1 to 4) and the spare turns kept for the
  // way home (2 to 5).
  plannedPlunders_ = Pick(1, 4);
  homeMargin_ = Pick(2, 5);
}

Outcome Autoplayer::Play() {
  RollAdventurer();
  Trace(QStringLiteral("%1, %2, Ability %3 Toughness %4 Luck %5 Life %6, %7 spell, from %8")
            .arg(g_.PlayerName, LetterOf(g_.Sex))
            .arg(g_.Ability)
            .arg(g_.Toughness)
            .arg(g_.Luck)
            .arg(g_.MaxLife)
            .arg(NameOf(g_.Spell), QLatin1String(TowerAt(g_.EntryTower).Name)));
  // The Adventure is built only after EnterDungeon has filled g_ with the rolled adventurer.
  game_ = std::make_unique<Adventure>(g_, *this, highScore_, texture_);
  // The seed is stored here, before Form_Load; the book entry checked at the end is built with
  // seed_.
  g_.Seed = seed_;
  game_->Form_Load();
  // The values are copied at the start so that CheckDecks can spot a card whose value changes and
  // Check can total the values of fresh draws.
  for (std::size_t i = 0; i < treasureValues_.size(); ++i) treasureValues_[i] = game_->Decks().Treasures()[i].Value;
  // This first Check also sets logSoFar_ and treasureDrawn_ as the baseline for later comparisons.
  Check(true);

  while (!game_->Closed()) {
    // The count grows before each action, so the limit stops a run that never closes.
    if (++outcome_.actions > kMostActions) Fail(QStringLiteral("no end after %1 actions").arg(kMostActions));
    const int action = ChooseAction();
    Do(action);
    // Leaves the gold below zero whether SetGold sets the amount or adds to it, so the next Check
    // fails with "gold below zero".
    if (options_.breakInvariant && outcome_.actions == 3 && !ended_) game_->SetGold(-1 - game_->GoldAmount());
    Check(true);
  }
  // The loop ends once CloseMainWindow has run, which set ended_, the outcome and the atTheEnd_
  // snapshot.
  PressEverythingAfterTheEnd();
  // CloseMainWindow sets exactly one of these from the record's ending, so all three empty means
  // the record named none of them.
  if (!outcome_.tower && !outcome_.sunset && outcome_.cause.isEmpty()) {
    Fail(QStringLiteral("the adventure closed without an ending"));
  }
  // The book of adventures holds this one, as it ended.
  const AdventureBookFile::Reading book = AdventureBookFile(records_.path()).Read();
  // The single entry must equal one rebuilt from the final record, taking the stored time from the
  // entry itself, since only that time cannot be rebuilt.
  if (book.book.entries.size() != 1 ||
      book.book.entries.front() != AdventureEntry::Of(game_->Record(), book.book.entries.front().when, seed_, true)) {
    Fail(QStringLiteral("the book of adventures does not hold the adventure as it ended"));
  }
  if (options_.verbose) std::printf("%s\n", qPrintable(game_->MainLog().Text));
  return outcome_;
}

// ---------------------------------------------------------------------------
// The player

bool Autoplayer::CanOpen() const {
  // The Opening spell counts only off the Tower squares.
  return game_->Controls().butthealopen.Visible && g_.Spell == Spell::Opening &&
         game_->Board().Current().Kind != SquareKind::Tower;
}

// Returns a direction 0 to 3 or kSearch, kPotion or kSpell. Under Random it picks evenly from what
// is offered: with two arrows and the search, each has one chance in three.
int Autoplayer::ChooseAction() {
  std::vector<int> offered;
  for (int d = 0; d < 4; ++d) {
    if (game_->Controls().buttmove[d].Enabled && game_->Controls().buttmove[d].Visible) offered.push_back(d);
  }
  const bool search = game_->Controls().buttsearch.Enabled && game_->Controls().buttsearch.Visible;
  // A board with no way on fails here, before any strategy runs.
  if (offered.empty() && !search && !CanOpen()) {
    Fail(QStringLiteral("no way on: every arrow and the search are disabled, and no Opening spell is left "
                        "(at column %1, row %2)")
             .arg(game_->Board().Current().Col)
             .arg(game_->Board().Current().Row));
  }
  if (strategy_ != Strategy::Random) return Strategic();
  if (search) offered.push_back(kSearch);
  if (game_->Controls().buttpotion.Visible) offered.push_back(kPotion);
  if (game_->Controls().butthealopen.Visible) offered.push_back(kSpell);
  return offered[Pick(0, static_cast<int>(offered.size()) - 1)];
}

// A side is open only when both squares have an exit facing each other. For the adventurer's own
// square, it reads Current() instead of At(); Check requires the two to agree.
bool Autoplayer::WallsOpen(int col, int row, int direction) const {
  const int c = col + kStepCol[direction];
  const int r = row + kStepRow[direction];
  if (!OnBoard(c, r)) return false;
  const RoomCell& here = (col == game_->Board().Current().Col && row == game_->Board().Current().Row)
                             ? game_->Board().Current()
                             : game_->Board().At(col, row);
  return here.Exits[direction] && game_->Board().At(c, r).Exits[(direction + 2) % 4];
}

// True only for pairs that Do recorded when a move crossed a wall, which it records in both
// directions.
bool Autoplayer::SecretPassage(int col, int row, int direction) const {
  const int c = col + kStepCol[direction];
  const int r = row + kStepRow[direction];
  return passages_.count({Key(col, row), Key(c, r)}) > 0;
}

// The cheapest way over the map as far as it is known: the first step through any
// enabled arrow, the rest through open sides. An unexplored square counts as open
// but costs three steps, for the walls it may hide, so known ways are preferred.
Autoplayer::Route Autoplayer::RouteTo(bool (*goal)(const RoomCell&)) const {
  constexpr int kUnknownCost = 3;
  // The 16 matches Key's packing, so every key indexes these arrays.
  constexpr int kSquares = kColumns * 16;
  std::array<int, kSquares> first;
  std::array<int, kSquares> length;
  std::array<int, kSquares> cost;
  std::array<bool, kSquares> done{};
  // A cost far above any real one marks a square not yet reached.
  cost.fill(1 << 20);
  // Buckets by cost, circular: no step costs more than kUnknownCost.
  std::array<std::array<int, kSquares>, kUnknownCost + 1> bucket;
  std::array<int, kUnknownCost + 1> filled{};
  int waiting = 0;
  auto reach = [&](int key, int c, int d, int l) {
    // A square already settled, or a way no cheaper than the known one, is ignored.
    if (done[key] || c >= cost[key]) return;
    cost[key] = c;
    first[key] = d;
    length[key] = l;
    // Since every step costs 1 to 3, the waiting costs lie between now and now + 3, and four
    // circular buckets never mix two different costs.
    bucket[c % (kUnknownCost + 1)][filled[c % (kUnknownCost + 1)]++] = key;
    ++waiting;
  };
  auto stepCost = [this](int c, int r) { return game_->Board().At(c, r).Unexplored ? kUnknownCost : 1; };
  const int c0 = game_->Board().Current().Col;
  const int r0 = game_->Board().Current().Row;
  // The start square is settled at once and never tested against the goal, so standing on a goal
  // square leads the route to another one.
  done[Key(c0, r0)] = true;
  for (int d = 0; d < 4; ++d) {
    const int c = c0 + kStepCol[d];
    const int r = r0 + kStepRow[d];
    // The first step follows the enabled arrows, which include passages the spell opened, rather
    // than the map's walls.
    if (game_->Controls().buttmove[d].Enabled && OnBoard(c, r)) reach(Key(c, r), stepCost(c, r), d, 1);
  }
  // Buckets are emptied in rising cost; waiting counts the queued entries, stale ones included, so
  // the loop ends once every entry has been seen.
  for (int now = 0; waiting > 0; ++now) {
    auto& here = bucket[now % (kUnknownCost + 1)];
    int& count = filled[now % (kUnknownCost + 1)];
    for (int i = 0; i < count; ++i) {
      const int key = here[i];
      --waiting;
      if (done[key] || cost[key] != now) continue;  // reached again more cheaply
      done[key] = true;
      const int c = key / 16;
      const int r = key % 16;
      // The first goal taken from the buckets is the cheapest one reachable.
      if (goal(game_->Board().At(c, r))) return Route{first[key], length[key]};
      for (int d = 0; d < 4; ++d) {
        if (!WallsOpen(c, r, d)) continue;
        const int nc = c + kStepCol[d];
        const int nr = r + kStepRow[d];
        // Every later step keeps the first direction of the way it extends and adds one to its
        // length.
        reach(Key(nc, nr), now + stepCost(nc, nr), first[key], length[key] + 1);
      }
    }
    // A step from cost now lands in bucket now + 1 to now + 3, never in the bucket being read, so
    // clearing it here loses nothing.
    count = 0;
  }
  return Route{};
}

// Heading for the Treasure Chamber or searching every room, and home in time.
int Autoplayer::Strategic() {
  const RoomCell& here = game_->Board().Current();
  const bool search = game_->Controls().buttsearch.Enabled && game_->Controls().buttsearch.Visible;
  const bool chamber = here.Kind == SquareKind::TreasureChamber;
  // The potion is drunk at life 4 or lower. Healing is cast once at least 6 points are missing:
  // with a maximum of 20, at life 14.
  if (game_->Controls().buttpotion.Visible && game_->Life() <= 4) return kPotion;
  if (game_->Controls().butthealopen.Visible && g_.Spell == Spell::Healing && game_->Life() <= g_.MaxLife - 6) {
    return kSpell;
  }

  const Route home = RouteTo([](const RoomCell& cell) { return cell.Kind == SquareKind::Tower; });
  const int turnsLeft = game_->TurnsLeft();
  // Home when the turns left just cover the way back, or, with no way known, in good time.
  if (turnsLeft <= (home.first >= 0 ? home.length : 10) + homeMargin_) homeward_ = true;

  Route route;
  if (homeward_) {
    route = home;
  } else if (strategy_ == Strategy::Chamber) {
    // In the Chamber it searches up to plannedPlunders_ times, then heads home.
    if (chamber && search && plunders_ < plannedPlunders_) {
      ++plunders_;
      return kSearch;
    }
    if (chamber) {
      homeward_ = true;
      route = home;
    } else {
      route = RouteTo([](const RoomCell& cell) { return cell.Kind == SquareKind::TreasureChamber; });
    }
  } else {
    // The Search strategy searches wherever it can, and otherwise walks to the nearest unexplored
    // square.
    if (search) return kSearch;
    route = RouteTo([](const RoomCell& cell) { return cell.Unexplored; });
  }

  if (route.first >= 0) return route.first;
  // No way to the goal on the map: a secret exit, or any way at all.
  if (CanOpen() && Pick(0, 3) != 0) return kSpell;
  std::vector<int> offered;
  for (int d = 0; d < 4; ++d) {
    if (game_->Controls().buttmove[d].Enabled) offered.push_back(d);
  }
  if (!offered.empty()) return offered[Pick(0, static_cast<int>(offered.size()) - 1)];
  if (search) return kSearch;
  return kSpell;  // only the Opening spell is left (ChooseAction made sure)
}

// Performs the action, records passages and spell casts, and fails if the adventurer ends anywhere
// the action cannot lead.
void Autoplayer::Do(int action) {
  static const char* const kActions[] = {"move North", "move East", "move South", "move West",
                                         "search",     "potion",    "spell"};
  Trace(QStringLiteral("action %1: %2").arg(outcome_.actions).arg(QLatin1String(kActions[action])));
  const int col = game_->Board().Current().Col;
  const int row = game_->Board().Current().Row;
  // The count of Opening spells left, taken before the click, reveals whether this action cast
  // one.
  const int openingLeft = game_->LifeAndGold().OpeningLeft();
  // Actions up to kWest are moves, since the directions come first.
  if (action <= kWest) {
    const int c = col + kStepCol[action];
    const int r = row + kStepRow[action];
    // A way through a wall, opened by the spell.
    if (OnBoard(c, r) && !WallsOpen(col, row, action)) {
      passages_.insert({Key(col, row), Key(c, r)});
      passages_.insert({Key(c, r), Key(col, row)});
    }
    // The cast square is forgotten on any move, so its allowance in CheckMoveButtons lasts only
    // until the next step.
    castCol_ = castRow_ = -1;
    game_->buttmove_Click(action);
    // A move may end on the target square or back where it began, for example when an encounter
    // turns the adventurer back; any other square fails.
    const bool there = game_->Board().Current().Col == c && game_->Board().Current().Row == r;
    const bool back = game_->Board().Current().Col == col && game_->Board().Current().Row == row;
    if (!there && !back) {
      Fail(QStringLiteral("a move %1 from column %2, row %3 ended at column %4, row %5")
               .arg(QLatin1String(kDirectionNames[action]))
               .arg(col)
               .arg(row)
               .arg(game_->Board().Current().Col)
               .arg(game_->Board().Current().Row));
    }
  } else {
    if (action == kSearch) game_->buttsearch_Click();
    if (action == kPotion) game_->buttpotion_Click();
    if (action == kSpell) game_->butthealopen_Click();
    if (game_->Board().Current().Col != col || game_->Board().Current().Row != row) {
      Fail(QStringLiteral("the adventurer moved without a move (%1)").arg(QLatin1String(kActions[action])));
    }
    // Fewer Opening spells left means one was cast here, and CheckMoveButtons then accepts arrows
    // through walls on this square.
    if (game_->LifeAndGold().OpeningLeft() < openingLeft) {
      castCol_ = col;
      castRow_ = row;
    }
  }
}

// Under a planned strategy, the Tower question follows homeward_ and every other question is
// answered Yes. End Game is always a coin toss.
MsgAnswer Autoplayer::Answer(const QString& title) {
  const bool planned = strategy_ != Strategy::Random;
  if (title == QLatin1String("Tower")) return (planned ? homeward_ : Coin()) ? MsgAnswer::Yes : MsgAnswer::No;
  if (title == QLatin1String("End Game")) return Coin() ? MsgAnswer::Yes : MsgAnswer::No;
  // The spells and the potion: the planned strategies only ask when they mean it.
  return planned || Coin() ? MsgAnswer::Yes : MsgAnswer::No;
}

// ---------------------------------------------------------------------------
// The main window

MsgAnswer Autoplayer::MsgBox(const QString& prompt, MsgButtons buttons, const QString& title) {
  if (ended_) Fail(QStringLiteral("a message box after the end of the adventure: ") + prompt);
  Check(false);
  // Once the adventure is no longer running, only the ending boxes may appear.
  if (!game_->Running() && !EndingBox(title)) {
    Fail(QStringLiteral("a message box after the adventure was over: ") + prompt);
  }
  // A failed save is allowed only after ChooseLogFile handed out the missing folder, and it is
  // noted so CloseMainWindow can require it.
  if (title == Adventure::kAppTitle && prompt.startsWith(QLatin1String("The log could not be saved in "))) {
    if (!expectSaveError_) Fail(QStringLiteral("the log could not be saved: ") + prompt);
    sawSaveError_ = true;
  }
  MsgAnswer answer = MsgAnswer::OK;
  // Only Yes/No boxes get a choice; every other box is answered OK.
  if (buttons == MsgButtons::YesNo) answer = Answer(title);
  Trace(QStringLiteral("box \"%1\": %2")
            .arg(QString(prompt).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 answer == MsgAnswer::Yes  ? QStringLiteral("Yes")
                 : answer == MsgAnswer::No ? QStringLiteral("No")
                                           : QStringLiteral("OK")));
  return answer;
}

// Of the four picks, one cancels, one names a missing folder, and two save into the records
// folder.
QString Autoplayer::ChooseLogFile(const QString&) {
  if (ended_) Fail(QStringLiteral("the save dialog after the end of the adventure"));
  // Cancelled, a folder that is not there, or a file in the records folder.
  switch (Pick(0, 3)) {
    case 0: return QString();
    case 1: expectSaveError_ = true; return records_.filePath(QStringLiteral("no-such-folder/quest.bsm"));
    default: expectedLog_ = records_.filePath(QStringLiteral("quest.bsm")); return expectedLog_;
  }
}

void Autoplayer::CloseMainWindow() {
  if (ended_) Fail(QStringLiteral("the main window was closed twice"));
  // An adventure that ends inside an encounter takes the encounter window with it.
  if (encounterShown_) encounter_.Abandon();
  if (encounterShown_) Fail(QStringLiteral("the encounter window stayed open after the end"));
  if (!expectedLog_.isEmpty()) {
    QFile saved(expectedLog_);
    // A saved log must start with the RTF header "{\rtf".
    if (!saved.open(QIODevice::ReadOnly) || !saved.read(5).startsWith("{\\rtf")) {
      Fail(QStringLiteral("the log was not saved where the save dialog said"));
    }
    // The saved log is deleted and expectedLog_ cleared, so later checks start from nothing.
    saved.remove();
    expectedLog_.clear();
  }
  if (expectSaveError_ && !sawSaveError_) Fail(QStringLiteral("a log saved into a missing folder was not reported"));
  ended_ = true;
  // This snapshot is the reference that every later Check and PressEverythingAfterTheEnd compares
  // against.
  atTheEnd_ = Now();
  outcome_.gold = game_->GoldAmount();
  // How the adventure ended, as its record says.
  const RunRecord& record = game_->Record();
  outcome_.tower = record.ending == RunRecord::Ending::Tower;
  outcome_.sunset = record.ending == RunRecord::Ending::Sunset;
  if (record.ending == RunRecord::Ending::Killed) outcome_.cause = CauseOf(record.killedBy);
  Trace(QStringLiteral("the main window closes"));
}

void Autoplayer::ShowDragon() {
  if (ended_ || !game_->Running()) Fail(QStringLiteral("the Dragon woke after the end of the adventure"));
  ++outcome_.dragonWakings;
  // This flag lets the next Check accept treasure cards returning to the deck and count every
  // drawn card as fresh.
  wokeSinceCheck_ = true;
  Trace(QStringLiteral("the Dragon wakes"));
  // All the gold dropped, and both decks renewed.
  if (game_->GoldAmount() != 0)
    Fail(QStringLiteral("the Dragon woke and the adventurer kept %1 GP").arg(game_->GoldAmount()));
  for (const TreasureCard& card : game_->Decks().Treasures()) {
    if (card.Drawn) Fail(QStringLiteral("the Dragon woke and the treasure deck was not renewed"));
  }
  for (const DragonCard& card : game_->Decks().Dragons()) {
    if (card.Drawn) Fail(QStringLiteral("the Dragon woke and the Dragon deck was not renewed"));
  }
  Check(false);
}

// Clicks a random visible, enabled button until encounterShown_ is cleared, failing after
// kMostClicks. It then requires that no clip and no temporary files remain.
EncounterEnd Autoplayer::ShowEncounter() {
  if (ended_ || !game_->Running()) Fail(QStringLiteral("an encounter after the end of the adventure"));
  if (encounterShown_) Fail(QStringLiteral("an encounter inside an encounter"));
  ++outcome_.encounters;
  encounterShown_ = true;
  Trace(QStringLiteral("encounter: ") + encounter_.Caption);
  encounter_.Form_Activate();
  Check(false);
  for (int clicks = 1; encounterShown_; ++clicks) {
    if (clicks > kMostClicks) Fail(QStringLiteral("the encounter was not left after %1 clicks").arg(kMostClicks));
    // The table is rebuilt on every click because the buttons' states change; its order matches
    // kButtons.
    const std::pair<ButtonState*, void (Encounter::*)()> buttons[] = {
        {&encounter_.buttfight, &Encounter::buttfight_Click},   {&encounter_.buttcomb, &Encounter::buttcomb_Click},
        {&encounter_.buttescape, &Encounter::buttescape_Click}, {&encounter_.buttwnsee, &Encounter::buttwnsee_Click},
        {&encounter_.buttsearch, &Encounter::buttsearch_Click}, {&encounter_.buttsex, &Encounter::buttsex_Click},
        {&encounter_.buttcont, &Encounter::buttcont_Click}};
    static const char* const kButtons[] = {
        "Fight!", "Fight! (exchange)", "Escape!", "Wait and see...", "Search and Plunder", "Whatever", "Go on"};
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
      if (buttons[i].first->Visible && buttons[i].first->Enabled) shown.push_back(i);
    }
    if (shown.empty()) Fail(QStringLiteral("the encounter window shows no button: ") + encounter_.Caption);
    const int chosen = shown[Pick(0, static_cast<int>(shown.size()) - 1)];
    Trace(QStringLiteral("click ") + QLatin1String(kButtons[chosen]));
    (encounter_.*buttons[chosen].second)();
    if (!ended_) Check(false);
  }
  CheckEncounterLeftNothing();
  return encounter_.End();
}

// ---------------------------------------------------------------------------
// The encounter window

QByteArray Autoplayer::TableBytes(const QString& id) {
  // The cache is static, so each reaction table is read from the Qt resources once and shared by
  // every Autoplayer.
  static std::map<QString, QByteArray> tables;
  auto found = tables.find(id);
  if (found == tables.end()) {
    QFile table(QStringLiteral(":/TXT/") + id);
    if (!table.open(QIODevice::ReadOnly)) Fail(QStringLiteral("the game has no reaction table ") + id);
    found = tables.emplace(id, table.readAll()).first;
  }
  return found->second;
}

void Autoplayer::LoadPicture(const QString& id) {
  if (ended_) Fail(QStringLiteral("a picture shown after the end of the adventure: ") + id);
}

void Autoplayer::OpenClip(const QString& id) {
  if (!encounterShown_) Fail(QStringLiteral("a clip started outside the encounter window: ") + id);
  // The clip is copied into the game's temporary file while it plays, as the window does.
  QFile clip(ClipPath());
  // The file's content is the id in Latin-1, one byte per character, so the written size must
  // equal id.size().
  if (!clip.open(QIODevice::WriteOnly) || clip.write(id.toLatin1()) != id.size()) {
    Fail(QStringLiteral("the clip could not be copied to ") + clip.fileName());
  }
  clipOpen_ = true;
}

// The clip's temporary file: the bare name the game drew ("\\abc.de"), in the media folder.
QString Autoplayer::ClipPath() const {
  // Backslashes become slashes so that QFileInfo keeps only the last part: "\\abc.de" becomes
  // "/abc.de", then "abc.de".
  QString bare = game_->TempFiles().clip;
  bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return media_.filePath(QFileInfo(bare).fileName());
}

void Autoplayer::CloseClip() {
  // Closing removes the temporary file, which CheckEncounterLeftNothing requires to be gone.
  QFile::remove(ClipPath());
  clipOpen_ = false;
}

// ---------------------------------------------------------------------------
// The invariants

Autoplayer::Snapshot Autoplayer::Now() const {
  return Snapshot{game_->Life(),
                  game_->GoldAmount(),
                  game_->Turns().Value(),
                  game_->Board().Current().Col,
                  game_->Board().Current().Row,
                  game_->MainLog().Text};
}

void Autoplayer::CheckNothingAfterTheEnd(const char* when) {
  if (!(Now() == atTheEnd_)) {
    Fail(QStringLiteral("the adventure changed after its end (%1)").arg(QLatin1String(when)));
  }
}

// stable is true between actions and false inside callbacks; only stable checks demand a running
// game with the encounter window closed. After the end, only the snapshot is compared.
void Autoplayer::Check(bool stable) {
  if (ended_) {
    CheckNothingAfterTheEnd(stable ? "after the action" : "during the action");
    return;
  }
  const Adventure& a = *game_;
  if (a.Life() < 0 || a.Life() > g_.MaxLife)
    Fail(QStringLiteral("life %1 outside 0 to %2").arg(a.Life()).arg(g_.MaxLife));
  if (a.GoldAmount() < 0) Fail(QStringLiteral("gold %1 below zero").arg(a.GoldAmount()));
  // The turn bar must run from 0 to 30, and its value must stay inside that range.
  if (a.Turns().Min() != 0 || a.Turns().Max() != 30 || a.Turns().Value() < 0 || a.Turns().Value() > 30) {
    Fail(QStringLiteral("turn bar %1 outside %2 to %3")
             .arg(a.Turns().Value())
             .arg(a.Turns().Min())
             .arg(a.Turns().Max()));
  }
  const RoomCell& here = game_->Board().Current();
  if (!OnBoard(here.Col, here.Row)) {
    Fail(QStringLiteral("the adventurer stands off the board, at column %1, row %2").arg(here.Col).arg(here.Row));
  }
  const RoomCell& square = a.Board().At(here.Col, here.Row);
  // The adventurer's room must be explored and must match the map square's exits and kind.
  if (here.Unexplored || square.Unexplored || here.Exits != square.Exits || here.Kind != square.Kind) {
    Fail(QStringLiteral("the adventurer's room is not the room on the map at column %1, row %2")
             .arg(here.Col)
             .arg(here.Row));
  }

  // The log only grows: every letter it had still begins it, the marks at the end of
  // the newest line aside. logSoFar_ holds the log without its marks.
  QString plain = a.MainLog().Text;
  // With underscore marks removed, "ab_" followed by "abc" gives "ab" and then "abc", which
  // passes.
  plain.remove(QLatin1Char('_'));
  if (!plain.startsWith(logSoFar_)) Fail(QStringLiteral("the log lost lines it had"));
  logSoFar_ = std::move(plain);

  CheckMoveButtons();
  CheckDecks();

  // Treasure cards come one per plunder, each once, and go back only when the Dragon wakes.
  std::bitset<32> drawn;
  for (std::size_t i = 0; i < a.Decks().Treasures().size(); ++i) drawn[i] = a.Decks().Treasures()[i].Drawn;
  // A card drawn at the last check and undrawn now is allowed only if the Dragon woke in between.
  if ((treasureDrawn_ & ~drawn).any() && !wokeSinceCheck_) {
    Fail(QStringLiteral("treasure cards went back into the deck while the Dragon slept"));
  }
  // After a waking, the deck was renewed, so every card drawn now counts as fresh.
  const std::bitset<32> before = wokeSinceCheck_ ? std::bitset<32>() : treasureDrawn_;
  const std::bitset<32> fresh = drawn & ~before;
  int freshValue = 0;
  for (std::size_t i = 0; i < 32; ++i) {
    if (fresh[i]) freshValue += treasureValues_[i];
  }
  int plundered = 0;
  // Only the plunders recorded since the last Check are counted.
  const std::vector<int> amounts(a.Record().plundered.begin() + plunderedSoFar_, a.Record().plundered.end());
  plunderedSoFar_ = a.Record().plundered.size();
  for (int amount : amounts) plundered += amount;
  // Fresh cards must match the new plunders in number and in total value: one card worth 40
  // against one plunder of 40 passes.
  if (static_cast<std::size_t>(fresh.count()) != amounts.size() || freshValue != plundered) {
    Fail(QStringLiteral("%1 treasure card(s) worth %2 GP drawn for %3 plunder(s) worth %4 GP")
             .arg(fresh.count())
             .arg(freshValue)
             .arg(amounts.size())
             .arg(plundered));
  }
  treasureDrawn_ = drawn;
  wokeSinceCheck_ = false;

  if (!encounterShown_ && clipOpen_) Fail(QStringLiteral("a clip plays with the encounter window hidden"));
  if (stable && !a.Running()) Fail(QStringLiteral("the adventure is over but its window stays open"));
  if (stable && encounterShown_) Fail(QStringLiteral("the encounter window stays open after the action"));
}

// Each arrow must agree with the map. An arrow may be enabled through a wall only on the square
// where the spell was cast or along a recorded passage, and it must be enabled where both sides
// are open or a passage exists.
void Autoplayer::CheckMoveButtons() {
  const RoomCell& here = game_->Board().Current();
  const bool opened = here.Col == castCol_ && here.Row == castRow_;
  for (int d = 0; d < 4; ++d) {
    const int c = here.Col + kStepCol[d];
    const int r = here.Row + kStepRow[d];
    const bool walls = WallsOpen(here.Col, here.Row, d);
    const bool enabled = game_->Controls().buttmove[d].Enabled;
    if (enabled && !OnBoard(c, r)) {
      Fail(QStringLiteral("the %1 arrow leads off the board from column %2, row %3")
               .arg(QLatin1String(kDirectionNames[d]))
               .arg(here.Col)
               .arg(here.Row));
    }
    if (enabled && !walls && !opened && !SecretPassage(here.Col, here.Row, d)) {
      Fail(QStringLiteral("the %1 arrow is enabled through a wall at column %2, row %3")
               .arg(QLatin1String(kDirectionNames[d]))
               .arg(here.Col)
               .arg(here.Row));
    }
    if (!enabled && walls) {
      Fail(QStringLiteral("the %1 arrow is disabled where the way is open, at column %2, row %3")
               .arg(QLatin1String(kDirectionNames[d]))
               .arg(here.Col)
               .arg(here.Row));
    }
    // A wall once walked through by the spell stays a way, both ways, to the end.
    if (!enabled && SecretPassage(here.Col, here.Row, d)) {
      Fail(QStringLiteral("the %1 arrow is disabled through a wall the spell opened, at column %2, row %3")
               .arg(QLatin1String(kDirectionNames[d]))
               .arg(here.Col)
               .arg(here.Row));
    }
  }
}

void Autoplayer::CheckDecks() {
  const Adventure& a = *game_;
  int sleeping = 0;
  int drawn = 0;
  for (const DragonCard& card : a.Decks().Dragons()) {
    if (card.Sleeping) ++sleeping;
    if (card.Drawn) ++drawn;
    if (card.Drawn && !card.Sleeping) Fail(QStringLiteral("the waking Dragon card lies drawn"));
  }
  // The Dragon deck must always hold exactly 7 sleeping cards, and no waking card may lie drawn.
  if (sleeping != 7) Fail(QStringLiteral("the Dragon deck holds %1 sleeping cards").arg(sleeping));
  for (std::size_t i = 0; i < a.Decks().Treasures().size(); ++i) {
    if (a.Decks().Treasures()[i].Value != treasureValues_[i]) Fail(QStringLiteral("a treasure card changed its value"));
  }
  // Every explored ordinary square took one room card.
  int explored = 0;
  // Only squares of kind Room are counted, so the Tower and Treasure Chamber squares take no room
  // card.
  for (const auto& column : a.Board().Columns()) {
    for (const RoomCell& cell : column) {
      if (!cell.Unexplored && cell.Kind == SquareKind::Room) ++explored;
    }
  }
  int dealt = 0;
  for (const RoomCard& card : a.Decks().Rooms()) dealt += card.Drawn ? 1 : 0;
  if (dealt != explored) Fail(QStringLiteral("%1 room cards dealt for %2 explored rooms").arg(dealt).arg(explored));
}

void Autoplayer::CheckEncounterLeftNothing() {
  if (clipOpen_) Fail(QStringLiteral("the clip still plays after the encounter"));
  // The media folder must be empty, hidden files included, once an encounter is left.
  const QStringList left = media_.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  if (!left.isEmpty())
    Fail(QStringLiteral("temporary files left after the encounter: ") + left.join(QLatin1String(", ")));
}

// Once closed, no control of either window does anything, nor do the turn clock and
// the damage.
void Autoplayer::PressEverythingAfterTheEnd() {
  for (int d = 0; d < 4; ++d) game_->buttmove_Click(d);
  game_->buttsearch_Click();
  game_->buttpotion_Click();
  game_->butthealopen_Click();
  // The turn clock and the damage are nudged by one as well, and the snapshot must still match
  // afterwards.
  game_->ModifyTurns(1);
  game_->SetDamage(1);
  for (auto click : {&Encounter::buttfight_Click, &Encounter::buttcomb_Click, &Encounter::buttescape_Click,
                     &Encounter::buttwnsee_Click, &Encounter::buttsearch_Click, &Encounter::buttsex_Click}) {
    (encounter_.*click)();
  }
  CheckNothingAfterTheEnd("pressing the controls");
}

}  // namespace qlm::autoplay
