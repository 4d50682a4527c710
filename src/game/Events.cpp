#include "game/Events.h"

#include <QCoreApplication>

#include <array>

namespace qlm {

namespace {

// By EventKind, in the order of its values.
constexpr std::array<const char*, 16> kEventNames = {"",
                                                     "Female Orc",
                                                     "Orc",
                                                     "Undead Warrior",
                                                     "Cave Troll",
                                                     "Cursed Champion",
                                                     "Giant Spider",
                                                     "Vampire Bats",
                                                     "Snakes",
                                                     "Mutant Centipede",
                                                     "Adv1",
                                                     "Adv2",
                                                     "Sarcophage",
                                                     "Chest",
                                                     "Corps",
                                                     "Skeleton"};

// By TrapKind, in the order of its values.
constexpr std::array<const char*, 5> kTrapNames = {"Trapdoor", "Cave-In", "Crossfire Trap", "Poisonous Gas",
                                                   "Explosion"};

// The names shown, by TrapKind. Shown upper-cased as an alarm as well ("TRAPDOOR!").
constexpr std::array<const char*, 5> kShownTrapNames = {
    QT_TRANSLATE_NOOP("qlm::Trap", "Trapdoor"), QT_TRANSLATE_NOOP("qlm::Trap", "Cave-In"),
    QT_TRANSLATE_NOOP("qlm::Trap", "Crossfire Trap"), QT_TRANSLATE_NOOP("qlm::Trap", "Poisonous Gas"),
    QT_TRANSLATE_NOOP("qlm::Trap", "Explosion")};

// A name in one form: its English text and the form's name, which tells the forms
// apart for the translators.
struct FormText {
  const char* source = nullptr;
  const char* comment = nullptr;
};

// By EventKind, then by NameForm, in the order of their values.
constexpr FormText kShownNames[16][6] = {
    {{}, {}, {}, {}, {}, {}},  // None
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Female Orc", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Female Orc", "indefinite, subject"),
     {}},  // FemaleOrc
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Orc", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "an Orc", "indefinite, subject"),
     {}},  // Orc
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Undead Warrior", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "an Undead Warrior", "indefinite, subject"),
     {}},  // UndeadWarrior
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cave Troll", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Cave Troll", "indefinite, subject"),
     {}},  // CaveTroll
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Cursed Champion", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Cursed Champion", "indefinite, subject"),
     {}},  // CursedChampion
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Giant Spider", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Giant Spider", "indefinite, subject"),
     {}},  // GiantSpider
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Vampire Bats", "the name alone, as a title"),
     {},
     {},
     {},
     {},
     {}},  // VampireBats
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Snakes", "the name alone, as a title"), {}, {}, {}, {}, {}},  // Snakes
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Mutant Centipede", "the name alone, as a title"),
     {},
     {},
     {},
     {},
     {}},  // MutantCentipede
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Encounter", "the name alone, as a title"), {}, {}, {}, {}, {}},  // Adv1
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Encounter", "the name alone, as a title"), {}, {}, {}, {}, {}},  // Adv2
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Sarcophage", "the name alone, as a title"),
     {},
     {},
     {},
     {},
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Sarcophage", "indefinite, object")},  // Sarcophage
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Chest", "the name alone, as a title"),
     {},
     {},
     {},
     {},
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Chest", "indefinite, object")},  // Chest
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Corps", "the name alone, as a title"), {}, {}, {}, {}, {}},  // Corps
    {QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "the name alone, as a title"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, subject, at the start of a sentence"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, subject"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "Skeleton", "definite, object"),
     QT_TRANSLATE_NOOP3("qlm::Creature", "a Skeleton", "indefinite, subject"),
     {}},  // Skeleton
};

}  // namespace

QString NameOf(EventKind kind) { return QLatin1String(kEventNames[static_cast<std::size_t>(kind)]); }

QString ShownName(EventKind kind, NameForm form) {
  const FormText& text = kShownNames[static_cast<std::size_t>(kind)][static_cast<std::size_t>(form)];
  return text.source ? QCoreApplication::translate("qlm::Creature", text.source, text.comment) : QString();
}

QString NameOf(TrapKind kind) { return QLatin1String(kTrapNames[static_cast<std::size_t>(kind)]); }

QString ShownName(TrapKind kind) {
  return QCoreApplication::translate("qlm::Trap", kShownTrapNames[static_cast<std::size_t>(kind)]);
}

}  // namespace qlm
