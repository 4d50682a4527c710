#pragma once
// The game's content in one place: the pictures and clips of the encounter window with
// what a screen reader says they show, every kind of event with its names, its picture,
// clip and reaction table, the traps, the treasure cards, and the odds of the room deck
// and of the searches. A new monster is a row here, its reaction table and its drawing.
//
// Plain data that needs no library: the art generator reads the same rows as the game.
// Texts that are shown are kept untranslated, with the context they are translated in.

#include "game/Events.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qlm::catalogue {

// True when every row of a table indexed by an enumeration stands at its own index.
template <typename Row, std::size_t Size>
constexpr bool InOrder(const std::array<Row, Size>& rows) {
  for (std::size_t i = 0; i < Size; ++i) {
    if (static_cast<std::size_t>(rows[i].kind) != i) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Pictures and clips

// The pictures of the encounter window, under :/JPG/.
enum class Picture : std::uint8_t {
  Bats,
  Snakes,
  Centipede,
  Spider,
  Sarcophage,
  Chest,
  Corps,
  Empty,
  DragonPipe,
  DragonWalk,
  GirlBreasts,
  ManArm,
  GirlThighs,
  ManChest,
  None,
};

// The clips of the encounter window, under :/AVI/.
enum class Clip : std::uint8_t { Orc, SheOrc, Undead, Troll, Champion, Adv1M, Adv1F, Adv2M, Adv2F, None };

// A picture or a clip: its resource id, and what it shows in words for a screen reader
// (translated in the context "qlm::frmEvent").
template <typename Kind>
struct Media {
  Kind kind;
  const char* id;
  const char* shows;
};

// The words for the pictures of the other adventurer after Whatever.
inline constexpr const char* kResting =
    QT_TRANSLATE_NOOP("qlm::frmEvent", "The other adventurer, resting by a small fire.");
// The words for the clips of the other adventurer.
inline constexpr const char* kGreeting = QT_TRANSLATE_NOOP("qlm::frmEvent", "Another adventurer, greeting you.");

inline constexpr std::array<Media<Picture>, 14> kPictures = {{
    {Picture::Bats, "BATS", QT_TRANSLATE_NOOP("qlm::frmEvent", "A swarm of vampire bats.")},
    {Picture::Snakes, "SNAKES", QT_TRANSLATE_NOOP("qlm::frmEvent", "Snakes coiling on the floor.")},
    {Picture::Centipede, "CENTIPEDE", QT_TRANSLATE_NOOP("qlm::frmEvent", "A huge centipede rearing up.")},
    {Picture::Spider, "SPIDER", QT_TRANSLATE_NOOP("qlm::frmEvent", "A giant spider on its web.")},
    {Picture::Sarcophage, "SARCOPHAGE",
     QT_TRANSLATE_NOOP("qlm::frmEvent", "A stone sarcophagus with a knight carved on its lid.")},
    {Picture::Chest, "CHEST", QT_TRANSLATE_NOOP("qlm::frmEvent", "An old chest bound with iron.")},
    {Picture::Corps, "CORPS", QT_TRANSLATE_NOOP("qlm::frmEvent", "A long-dead adventurer lying on the floor.")},
    {Picture::Empty, "EMPTY", QT_TRANSLATE_NOOP("qlm::frmEvent", "An empty room with a doorway leading on.")},
    {Picture::DragonPipe, "DRAGONPIPE",
     QT_TRANSLATE_NOOP("qlm::frmEvent", "A drawing of the Dragon in an armchair with his pipe.")},
    {Picture::DragonWalk, "DRAGONWALK", QT_TRANSLATE_NOOP("qlm::frmEvent", "A drawing of the Dragon and Mrs. Dragon.")},
    {Picture::GirlBreasts, "GIRLBREASTS", kResting},
    {Picture::ManArm, "MANARM", kResting},
    {Picture::GirlThighs, "GIRLTHIGHS", kResting},
    {Picture::ManChest, "MANCHEST", kResting},
}};
static_assert(kPictures.size() == static_cast<std::size_t>(Picture::None) && InOrder(kPictures));

inline constexpr std::array<Media<Clip>, 9> kClips = {{
    {Clip::Orc, "ORC", QT_TRANSLATE_NOOP("qlm::frmEvent", "An Orc.")},
    {Clip::SheOrc, "SHEORC", QT_TRANSLATE_NOOP("qlm::frmEvent", "A female Orc.")},
    {Clip::Undead, "UNDEAD", QT_TRANSLATE_NOOP("qlm::frmEvent", "An undead warrior.")},
    {Clip::Troll, "TROLL", QT_TRANSLATE_NOOP("qlm::frmEvent", "A cave troll.")},
    {Clip::Champion, "CHAMPION", QT_TRANSLATE_NOOP("qlm::frmEvent", "A cursed champion.")},
    {Clip::Adv1M, "ADV1M", kGreeting},
    {Clip::Adv1F, "ADV1F", kGreeting},
    {Clip::Adv2M, "ADV2M", kGreeting},
    {Clip::Adv2F, "ADV2F", kGreeting},
}};
static_assert(kClips.size() == static_cast<std::size_t>(Clip::None) && InOrder(kClips));

// The resource id; empty for None.
constexpr const char* IdOf(Picture picture) {
  return picture == Picture::None ? "" : kPictures[static_cast<std::size_t>(picture)].id;
}
constexpr const char* IdOf(Clip clip) { return clip == Clip::None ? "" : kClips[static_cast<std::size_t>(clip)].id; }

// What a picture or clip shows, by its resource id, untranslated; kResting for an id
// the catalogue does not hold.
constexpr const char* ShowsOf(std::string_view id) {
  for (const auto& picture : kPictures) {
    if (id == picture.id) return picture.shows;
  }
  for (const auto& clip : kClips) {
    if (id == clip.id) return clip.shows;
  }
  return kResting;
}

// ---------------------------------------------------------------------------
// Monsters and events

// How an event is met.
enum class Group : std::uint8_t {
  None,
  Monster,  // fought by its reaction table, or the Giant Spider, which has none
  Swarm,  // a short event that strikes once
  Stranger,  // another wandering adventurer
  Crypt,  // a sarcophagus or a chest, searched
  Corps,  // the corpse, searched
  Risen,  // the skeleton a sarcophagus may hold, fought by a reaction table
};

// A name in one form: its English text and the form's name, which tells the forms
// apart for the translators (translated in the context "qlm::Creature").
struct FormText {
  const char* source = nullptr;
  const char* comment = nullptr;
};

// Every kind of event: its name in the rules (which the clips and tables go by, the same
// in every language), its shown names by NameForm, what the window shows, and the
// reaction table it is fought by. The clips and the pictures after Whatever are by the
// adventurer's Sex: the other adventurer is a woman to a man and a man to a woman.
struct EventRow {
  EventKind kind;
  Group group;
  const char* name;
  std::array<FormText, 6> forms;
  Picture picture = Picture::None;  // shown as the event begins
  std::array<Clip, 2> clip = {Clip::None, Clip::None};  // played as the event begins
  const char* table = nullptr;  // the reaction table under :/TXT/
  std::array<Picture, 2> afterwards = {Picture::None, Picture::None};  // after Whatever
};

inline constexpr std::array<EventRow, 16> kEvents = {{
    {EventKind::None, Group::None, "", {{}}},
    {EventKind::FemaleOrc,
     Group::Monster,
     "Female Orc",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Female Orc", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::SheOrc, Clip::SheOrc},
     "SHEORC"},
    {EventKind::Orc,
     Group::Monster,
     "Orc",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "an Orc", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::Orc, Clip::Orc},
     "ORC"},
    {EventKind::UndeadWarrior,
     Group::Monster,
     "Undead Warrior",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "an Undead Warrior", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::Undead, Clip::Undead},
     "UNDEAD"},
    {EventKind::CaveTroll,
     Group::Monster,
     "Cave Troll",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Cave Troll", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::Troll, Clip::Troll},
     "TROLL"},
    {EventKind::CursedChampion,
     Group::Monster,
     "Cursed Champion",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Cursed Champion", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::Champion, Clip::Champion},
     "CHAMPION"},
    {EventKind::GiantSpider,
     Group::Monster,
     "Giant Spider",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Giant Spider", "indefinite, subject"),
       {}}},
     Picture::Spider},
    {EventKind::VampireBats,
     Group::Swarm,
     "Vampire Bats",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Vampire Bats", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::Bats},
    {EventKind::Snakes,
     Group::Swarm,
     "Snakes",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Snakes", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::Snakes},
    {EventKind::MutantCentipede,
     Group::Swarm,
     "Mutant Centipede",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Mutant Centipede", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::Centipede},
    {EventKind::Adv1,
     Group::Stranger,
     "Adv1",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Encounter", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::None,
     {Clip::Adv1M, Clip::Adv1F},
     nullptr,
     {Picture::GirlBreasts, Picture::ManArm}},
    {EventKind::Adv2,
     Group::Stranger,
     "Adv2",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Encounter", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::None,
     {Clip::Adv2M, Clip::Adv2F},
     nullptr,
     {Picture::GirlThighs, Picture::ManChest}},
    {EventKind::Sarcophage,
     Group::Crypt,
     "Sarcophage",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Sarcophage", "the name alone, as a title"),
       {},
       {},
       {},
       {},
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Sarcophage", "indefinite, object")}},
     Picture::Sarcophage},
    {EventKind::Chest,
     Group::Crypt,
     "Chest",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Chest", "the name alone, as a title"),
       {},
       {},
       {},
       {},
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Chest", "indefinite, object")}},
     Picture::Chest},
    {EventKind::Corps,
     Group::Corps,
     "Corps",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Corps", "the name alone, as a title"), {}, {}, {}, {}, {}}},
     Picture::Corps},
    {EventKind::Skeleton,
     Group::Risen,
     "Skeleton",
     {{QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "the name alone, as a title"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, subject, at the start of a sentence"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, subject"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, object"),
       QT_TRANSLATE_NOOP3("qlm::Creature", "a Skeleton", "indefinite, subject"),
       {}}},
     Picture::None,
     {Clip::Undead, Clip::Undead},
     "UNDEAD"},
}};
static_assert(kEvents.size() == static_cast<std::size_t>(EventKind::Skeleton) + 1 && InOrder(kEvents));

constexpr const EventRow& RowOf(EventKind kind) { return kEvents[static_cast<std::size_t>(kind)]; }

// ---------------------------------------------------------------------------
// Traps and treasures

struct TrapRow {
  TrapKind kind;
  const char* name;  // the rules' name
  const char* shown;  // translated in the context "qlm::Trap"; upper-cased as an alarm as well
};

inline constexpr std::array<TrapRow, 5> kTraps = {{
    {TrapKind::Trapdoor, "Trapdoor", QT_TRANSLATE_NOOP("qlm::Trap", "Trapdoor")},
    {TrapKind::CaveIn, "Cave-In", QT_TRANSLATE_NOOP("qlm::Trap", "Cave-In")},
    {TrapKind::CrossfireTrap, "Crossfire Trap", QT_TRANSLATE_NOOP("qlm::Trap", "Crossfire Trap")},
    {TrapKind::PoisonousGas, "Poisonous Gas", QT_TRANSLATE_NOOP("qlm::Trap", "Poisonous Gas")},
    {TrapKind::Explosion, "Explosion", QT_TRANSLATE_NOOP("qlm::Trap", "Explosion")},
}};
static_assert(kTraps.size() == static_cast<std::size_t>(TrapKind::Explosion) + 1 && InOrder(kTraps));

constexpr const TrapRow& RowOf(TrapKind kind) { return kTraps[static_cast<std::size_t>(kind)]; }

// The worth of the 32 treasure cards, in gold pieces.
inline constexpr std::array<int, 32> kTreasureValues = {100,  110,  120,  130,  140,  150,  160,  170,  180, 190,  //
                                                        200,  200,  220,  230,  240,  250,  260,  270,  280, 300,  //
                                                        500,  700,  800,  1100, 1500, 1800, 2000, 2200,  //
                                                        3200, 3800, 4000, 4500};

// ---------------------------------------------------------------------------
// Odds

// A roll that follows a draw: a number from low to high, plus a bonus. {} rolls nothing.
struct Roll {
  int low = 0;
  int high = -1;
  int plus = 0;
  constexpr bool Rolled() const { return low <= high; }
};
inline constexpr Roll kD6 = {1, 6};
inline constexpr Roll kD12 = {1, 12};

// What a draw of the room deck or a search in a room leads to.
enum class Draw : std::uint8_t {
  Nothing,  // an empty room, or a search that finds nothing
  Trap,
  FindGold,
  FindPotion,
  Torch,
  ShortEvent,
  Enemy,
  Crypt,
  Corps,
  SearchTrap,  // a draw from the search's traps
};

// One outcome of a draw: the numbers up to `last` (from the row before's last + 1) lead
// to it. The amount is rolled after the draw and before the outcome is played: the
// gold found, or the damage of a short event.
struct Odds {
  int last;
  Draw what;
  EventKind kind = EventKind::None;
  TrapKind trap = TrapKind::Trapdoor;
  bool sneak = false;
  Roll amount = {};
};

// True when the rows cover first to last, each number once, in order.
template <typename Row, std::size_t Size>
constexpr bool Covers(const std::array<Row, Size>& rows, int first, int last) {
  int next = first;
  for (const Row& row : rows) {
    if (row.last < next) return false;
    next = row.last + 1;
  }
  return next == last + 1;
}

// The row a number drawn from a table falls in.
template <typename Row, std::size_t Size>
constexpr const Row& Pick(const std::array<Row, Size>& rows, int drawn) {
  for (const Row& row : rows) {
    if (drawn <= row.last) return row;
  }
  return rows.back();
}

// The room card's event, drawn from 0 to 97 on every entry into an ordinary room.
inline constexpr int kRoomEventLast = 97;
inline constexpr std::array<Odds, 25> kRoomEvents = {{
    {45, Draw::Nothing},
    {50, Draw::Enemy, EventKind::FemaleOrc},
    {53, Draw::Enemy, EventKind::Orc},
    {55, Draw::Enemy, EventKind::Orc, {}, true},
    {58, Draw::Enemy, EventKind::UndeadWarrior},
    {59, Draw::Enemy, EventKind::UndeadWarrior, {}, true},
    {62, Draw::Enemy, EventKind::CaveTroll},
    {63, Draw::Enemy, EventKind::CaveTroll, {}, true},
    {65, Draw::Enemy, EventKind::CursedChampion},
    {68, Draw::Enemy, EventKind::GiantSpider},
    {71, Draw::ShortEvent, EventKind::VampireBats, {}, false, {1, 6, -2}},
    {72, Draw::ShortEvent, EventKind::Snakes, {}, false, kD6},
    {74, Draw::Trap, {}, TrapKind::Trapdoor},
    {75, Draw::Trap, {}, TrapKind::CaveIn},
    {76, Draw::Trap, {}, TrapKind::CrossfireTrap},
    {77, Draw::Trap, {}, TrapKind::PoisonousGas},
    {78, Draw::Trap, {}, TrapKind::Explosion},
    {81, Draw::Crypt, EventKind::Sarcophage},
    {84, Draw::Crypt, EventKind::Chest},
    {89, Draw::Corps, EventKind::Corps},
    {91, Draw::FindGold, {}, {}, false, {30, 40}},
    {92, Draw::FindPotion},
    {95, Draw::Torch},
    {96, Draw::ShortEvent, EventKind::Adv1},
    {97, Draw::ShortEvent, EventKind::Adv2},
}};
static_assert(Covers(kRoomEvents, 0, kRoomEventLast));

// A search of a room, drawn from 0 to 8.
inline constexpr int kRoomSearchLast = 8;
inline constexpr std::array<Odds, 5> kRoomSearch = {{
    {2, Draw::Nothing},
    {3, Draw::ShortEvent, EventKind::MutantCentipede, {}, false, kD12},
    {6, Draw::FindGold, {}, {}, false, {10, 200}},
    {7, Draw::FindPotion},
    {8, Draw::SearchTrap},
}};
static_assert(Covers(kRoomSearch, 0, kRoomSearchLast));

// What a search sets off when it finds more than it bargained for, drawn from 0 to 13.
inline constexpr int kSearchTrapLast = 13;
inline constexpr std::array<Odds, 6> kSearchTraps = {{
    {3, Draw::Trap, {}, TrapKind::Trapdoor},
    {5, Draw::Trap, {}, TrapKind::PoisonousGas},
    {7, Draw::Trap, {}, TrapKind::Explosion},
    {9, Draw::Trap, {}, TrapKind::CrossfireTrap},
    {11, Draw::Trap, {}, TrapKind::CaveIn},
    {13, Draw::ShortEvent, EventKind::Snakes, {}, false, kD6},
}};
static_assert(Covers(kSearchTraps, 0, kSearchTrapLast));

// What searching a sarcophagus or a chest finds.
enum class CryptFind : std::uint8_t {
  Empty,
  Trap,  // the damage rolled, less the Luck where it says so
  Potion,
  Gold,
  Inside,  // a drawing in a chest, a skeleton in a sarcophagus
};

// One outcome of a crypt search: the numbers up to `last`; a trap's damage and whether
// the Luck takes from it, and the word it strikes with ("Trapped" or "Trap", translated
// in the context "qlm::Encounter"); the gold found.
struct CryptOdds {
  int last;
  CryptFind what;
  Roll roll = {};
  bool lessLuck = false;
  const char* word = nullptr;
};

inline constexpr const char* kTrapped = QT_TRANSLATE_NOOP("qlm::Encounter", "Trapped");

// A search of a crypt, drawn from 0 to 16.
inline constexpr int kCryptSearchLast = 16;
inline constexpr std::array<CryptOdds, 9> kCryptSearch = {{
    {3, CryptFind::Empty},
    {4, CryptFind::Trap, {1, 6, -3}, false, kTrapped},
    {5, CryptFind::Trap, {1, 12, -3}, true, kTrapped},
    {6, CryptFind::Trap, kD12, true, kTrapped},
    {7, CryptFind::Trap, kD6, false, QT_TRANSLATE_NOOP("qlm::Encounter", "Trap")},
    {8, CryptFind::Trap, {1, 6, 3}, true, kTrapped},
    {11, CryptFind::Potion},
    {15, CryptFind::Gold, {50, 250}},
    {16, CryptFind::Inside},
}};

static_assert(Covers(kCryptSearch, 0, kCryptSearchLast));

enum class CorpseFind : std::uint8_t { Nothing, Scorpion, Potion, Gold, Rope };

// One outcome of searching a corpse: the numbers up to `last`; the scorpion's sting
// (`roll`, less `less` rolled after it), or the gold found (`roll`).
struct CorpseOdds {
  int last;
  CorpseFind what;
  Roll roll = {};
  Roll less = {};
};

// A search of a corpse, drawn from 0 to 13.
inline constexpr int kCorpseSearchLast = 13;
inline constexpr std::array<CorpseOdds, 5> kCorpseSearch = {{
    {4, CorpseFind::Nothing},
    {6, CorpseFind::Scorpion, kD6, {0, 2}},
    {7, CorpseFind::Potion},
    {10, CorpseFind::Gold, {20, 150}},
    {13, CorpseFind::Rope},
}};

static_assert(Covers(kCorpseSearch, 0, kCorpseSearchLast));

}  // namespace qlm::catalogue
