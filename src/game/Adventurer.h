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

// "Blinding", "Healing", "Opening" or "Warning"; empty for none.
QString NameOf(Spell spell);
// What the setup dialog says of the spell.
QString DescriptionOf(Spell spell);

enum class Sex : std::uint8_t { Male, Female };

// "M" or "F": the setup dialog's options, and the end of the names of the clips that
// differ by sex.
QString LetterOf(Sex sex);
// "male" or "female", as the log's header writes it.
QString WordOf(Sex sex);

}  // namespace qlm
