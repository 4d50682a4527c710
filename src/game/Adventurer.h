#pragma once
// The adventurer's spells and sexes, with the texts the game shows and logs for them.

#include <QString>

#include <array>
#include <cstdint>

namespace qlm {

// None: no spell left (the Blinding spell is used up).
enum class Spell : std::uint8_t { None, Blinding, Healing, Opening, Warning };

// The spells the setup dialog offers, in its order.
inline constexpr std::array<Spell, 4> kSpells = {Spell::Blinding, Spell::Healing, Spell::Opening, Spell::Warning};

// "Blinding", "Healing", "Opening" or "Warning"; empty for none. The rules' name, the
// same in every language.
QString NameOf(Spell spell);
// The texts shown, in the language spoken: the name in the setup dialog's list, the
// spell's title in the main window ("Healing spell") and in the log's header ("Healing
// Spell"), and what the setup dialog says of it. Empty for none.
QString ShownNameOf(Spell spell);
QString TitleOf(Spell spell);
QString HeaderTitleOf(Spell spell);
QString DescriptionOf(Spell spell);

enum class Sex : std::uint8_t { Male, Female };

// "M" or "F": the setup dialog's options, and the end of the names of the clips that
// differ by sex.
QString LetterOf(Sex sex);
// The setup dialog's option, in the language spoken ("M" or "F" in English).
QString ShownLetterOf(Sex sex);
// "male" or "female", as the log's header writes it.
QString WordOf(Sex sex);

}  // namespace qlm
