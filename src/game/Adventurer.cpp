#include "game/Adventurer.h"

#include <QCoreApplication>

namespace qlm {

namespace {

const char* const kContext = "qlm::Adventurer";

struct SpellText {
  const char* name;  // the rules' name, never translated
  const char* shown;  // in the setup dialog's list
  const char* title;  // in the main window
  const char* header;  // in the log's header
  const char* description;
};

// By Spell, in the order of its values.
constexpr std::array<SpellText, 5> kSpellTexts = {{
    {"", "", "", "", ""},
    {"Blinding", QT_TRANSLATE_NOOP("qlm::Adventurer", "Blinding"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Blinding spell"), QT_TRANSLATE_NOOP("qlm::Adventurer", "Blinding Spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Use once. Defeat one enemy without combat.")},
    {"Healing", QT_TRANSLATE_NOOP("qlm::Adventurer", "Healing"), QT_TRANSLATE_NOOP("qlm::Adventurer", "Healing spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Healing Spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer",
                       "Use once. Heal 6 life points. You may never exceed your initial life points.")},
    {"Opening", QT_TRANSLATE_NOOP("qlm::Adventurer", "Opening"), QT_TRANSLATE_NOOP("qlm::Adventurer", "Opening spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Opening Spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Use twice. Reveal a secret exit, leading to any adjacent room.")},
    {"Warning", QT_TRANSLATE_NOOP("qlm::Adventurer", "Warning"), QT_TRANSLATE_NOOP("qlm::Adventurer", "Warning spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer", "Warning Spell"),
     QT_TRANSLATE_NOOP("qlm::Adventurer",
                       "Allways active. Avoid all room traps. Doesn't work when searching items within a room.")},
}};

QString Shown(const char* text) { return *text ? QCoreApplication::translate(kContext, text) : QString(); }

struct SexText {
  const char* letter;
  const char* word;
};

// By Sex, in the order of its values.
constexpr std::array<SexText, 2> kSexTexts = {{{"M", "male"}, {"F", "female"}}};

// By Sex: the setup dialog's options.
constexpr std::array<const char*, 2> kSexLetters = {
    //: The setup dialog's option for a male adventurer: one letter.
    QT_TRANSLATE_NOOP("qlm::Adventurer", "M"),
    //: The setup dialog's option for a female adventurer: one letter.
    QT_TRANSLATE_NOOP("qlm::Adventurer", "F")};

}  // namespace

QString NameOf(Spell spell) { return QLatin1String(kSpellTexts[static_cast<std::size_t>(spell)].name); }

QString ShownNameOf(Spell spell) { return Shown(kSpellTexts[static_cast<std::size_t>(spell)].shown); }

QString TitleOf(Spell spell) { return Shown(kSpellTexts[static_cast<std::size_t>(spell)].title); }

QString HeaderTitleOf(Spell spell) { return Shown(kSpellTexts[static_cast<std::size_t>(spell)].header); }

QString DescriptionOf(Spell spell) { return Shown(kSpellTexts[static_cast<std::size_t>(spell)].description); }

QString LetterOf(Sex sex) { return QLatin1String(kSexTexts[static_cast<std::size_t>(sex)].letter); }

QString ShownLetterOf(Sex sex) { return Shown(kSexLetters[static_cast<std::size_t>(sex)]); }

QString WordOf(Sex sex) { return QLatin1String(kSexTexts[static_cast<std::size_t>(sex)].word); }

}  // namespace qlm
