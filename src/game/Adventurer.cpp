#include "game/Adventurer.h"

namespace qlm {

namespace {

struct SpellText {
  const char* name;
  const char* description;
};

// By Spell, in the order of its values.
constexpr std::array<SpellText, 5> kSpellTexts = {{
    {"", ""},
    {"Blinding", "Use once. Defeat one enemy without combat."},
    {"Healing", "Use once. Heal 6 life points. You may never exceed your initial life points."},
    {"Opening", "Use twice. Reveal a secret exit, leading to any adjacent room."},
    {"Warning", "Allways active. Avoid all room traps. Doesn't work when searching items within a room."},
}};

struct SexText {
  const char* letter;
  const char* word;
};

// By Sex, in the order of its values.
constexpr std::array<SexText, 2> kSexTexts = {{{"M", "male"}, {"F", "female"}}};

}  // namespace

QString NameOf(Spell spell) { return QLatin1String(kSpellTexts[static_cast<std::size_t>(spell)].name); }

QString DescriptionOf(Spell spell) { return QLatin1String(kSpellTexts[static_cast<std::size_t>(spell)].description); }

QString LetterOf(Sex sex) { return QLatin1String(kSexTexts[static_cast<std::size_t>(sex)].letter); }

QString WordOf(Sex sex) { return QLatin1String(kSexTexts[static_cast<std::size_t>(sex)].word); }

}  // namespace qlm
