#pragma once
// List and note numbers as word processors write them, and the bullets of symbol fonts.

#include "rtf/Words.h"

#include <QString>

namespace qlm::rtf {

// `n` written in `style`: 12, xii, L, 12th, 03 and so on.
QString NumberText(int n, Numbering style);
// The numbering of a list level's \levelnfc.
Numbering LevelNumbering(int nfc);
// A list bullet from a symbol font (Symbol, Wingdings), given by the character's code
// in that font: the Unicode character that looks like it. Word processors write such
// bullets as U+F0xx or as the byte in the font; these are the bullets they offer, and
// any other shows as `other`, a round bullet unless said otherwise.
char16_t SymbolBullet(int code, char16_t other = 0x2022);
// The code in a symbol font of a character read in a font: that of U+F0xx in any font,
// and in a symbol font the windows-1252 byte the character was read from; -1 for others.
int SymbolCode(char16_t unit, bool symbolFont);
// Whether a font family is a symbol font by its name.
bool IsSymbolFamily(const QString& family);

}  // namespace qlm::rtf
