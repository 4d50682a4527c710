/*
 * Writes numbers as text in the styles that lists and notes use, and maps characters of symbol
 * fonts to Unicode bullets. NumberText falls back to plain digits wherever a style cannot write
 * the value. LevelNumbering turns a \levelnfc code into a style. SymbolCode finds a character's
 * code in its symbol font, and SymbolBullet turns that code into a bullet.
 */
#include "rtf/Numbers.h"

#include "rtf/CodePages.h"

#include <utility>

namespace qlm::rtf {

QString NumberText(int n, Numbering style) {
  switch (style) {
    case Numbering::Arabic: return QString::number(n);
    case Numbering::LowerRoman:
    case Numbering::UpperRoman: {
      // Roman numerals are written only for 1..3999; zero, negatives and larger values stay
      // digits.
      if (n <= 0 || n >= 4000) return QString::number(n);
      // Greedy subtraction from largest to smallest, with the subtractive pairs listed as their
      // own entries: 1994 gives m (994 left), cm (94), xc (4), iv, which makes mcmxciv.
      static const std::pair<int, const char*> parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                          {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                          {5, "v"},    {4, "iv"},   {1, "i"}};
      QString text;
      for (const auto& [value, letters] : parts) {
        for (; n >= value; n -= value) text += QLatin1String(letters);
      }
      // The table is lower case; upper-case style converts the whole result.
      return style == Numbering::UpperRoman ? text.toUpper() : text;
    }
    case Numbering::LowerLetter:
    case Numbering::UpperLetter: {
      // a to z, then aa to zz and so on, as word processors count.
      if (n <= 0 || n > 26 * 100) return QString::number(n);
      // The letter cycles through the alphabet and its repeat count grows each round. For n = 28:
      // (27 % 26) = 1 gives b, and 27 / 26 + 1 = 2 gives bb.
      const QChar letter(static_cast<char16_t>((style == Numbering::LowerLetter ? u'a' : u'A') + (n - 1) % 26));
      return QString((n - 1) / 26 + 1, letter);
    }
    case Numbering::Symbols: {
      if (n <= 0 || n > 400) return QString::number(n);
      static const char16_t symbols[] = {u'*', 0x2020, 0x2021, 0x00A7};
      // The four symbols cycle in the same way: n = 6 gives the table's second symbol, written
      // twice.
      return QString((n - 1) / 4 + 1, QChar(symbols[(n - 1) % 4]));
    }
    case Numbering::Ordinal: {
      const int tens = n % 100;
      const int ones = n % 10;
      // Ten to thirteen past a hundred take th: 112 gives 112th, while 22 gives 22nd and 103 gives
      // 103rd.
      const char* suffix = (tens >= 11 && tens <= 13) || ones == 0 || ones > 3 ? "th"
                           : ones == 1                                         ? "st"
                           : ones == 2                                         ? "nd"
                                                                               : "rd";
      return QString::number(n) + QLatin1String(suffix);
    }
    // Only 0..9 get the zero: 3 gives 03 and 12 stays 12.
    case Numbering::LeadingZero: return n >= 0 && n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    case Numbering::None: return QString();
  }
  // Reached only for a style value outside the cases above.
  return QString::number(n);
}

Numbering LevelNumbering(int nfc) {
  switch (nfc) {
    case 1: return Numbering::UpperRoman;
    case 2: return Numbering::LowerRoman;
    case 3: return Numbering::UpperLetter;
    case 4: return Numbering::LowerLetter;
    case 5: return Numbering::Ordinal;
    case 22: return Numbering::LeadingZero;
    case 23:  // a bullet: the level's text is the bullet
    case 255: return Numbering::None;  // no number
    default: return Numbering::Arabic;  // decimal, and the numbers of scripts we do not write out
  }
}

char16_t SymbolBullet(int code, char16_t other) {
  switch (code) {
    case 0xA7: return 0x25AA;  // small black square
    case 0xA8: return 0x25FB;  // white square
    case 0xD8: return 0x27A2;  // arrowhead
    case 0xFC: return 0x2713;  // check mark
    case 0x76: return 0x2756;  // black diamond minus white X
    case 0x6E: return 0x25A0;  // black square
    case 0x6C: return 0x25CF;  // black circle
    case 0x71: return 0x2751;  // shadowed white square
    case 0xB7: return 0x2022;  // Symbol's bullet
    default: return other;
  }
}

int SymbolCode(char16_t unit, bool symbolFont) {
  // Characters in U+F000..U+F0FF carry the font code in their low byte, so U+F0A7 gives 0xA7,
  // whatever the font.
  if (unit >= 0xF000 && unit <= 0xF0FF) return unit & 0xFF;
  // In a symbol font, a character above the space maps back to its windows-1252 byte through
  // Cp1252Byte. In other fonts the result is -1.
  return symbolFont && unit > 0x20 ? Cp1252Byte(unit) : -1;
}

bool IsSymbolFamily(const QString& family) {
  // A case-insensitive substring match on the family name.
  return family.contains(QLatin1String("symbol"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("dings"), Qt::CaseInsensitive);
}

}  // namespace qlm::rtf
