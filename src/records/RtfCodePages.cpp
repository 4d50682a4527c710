/*
 * Converts between UTF-16 text and windows-1252 bytes, and maps RTF font charsets to Windows code
 * pages and those code pages to Qt decoder names. Only bytes 0x80 to 0x9F need the table; every
 * other byte equals its Latin-1 code point, so both directions handle the rest by identity.
 * CharsetCodePage answers 0, and CodePageName nullptr, when they have no mapping.
 */
#include "records/RtfCodePages.h"

#include <array>
#include <cstddef>

namespace qlm::rtf {
namespace {

// windows-1252 for the bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves
// undefined. The bytes 0xA0 to 0xFF are the same as in Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int Cp1252Byte(char16_t unit) {
  // Identity for ASCII and 0xA0 to 0xFF, so U+00E9 gives 0xE9.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  // Linear search of the 32 entries: U+20AC is found at index 0 and gives 0x80. Zero entries are
  // skipped, so a unit such as U+0081 or any character beyond the table gives -1.
  for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
    if (kCp1252High[i] != 0 && kCp1252High[i] == unit) return static_cast<int>(0x80 + i);
  }
  return -1;
}

QString DecodeCp1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char16_t unit = byte;
    // Only a defined byte in 0x80 to 0x9F is replaced, so 0x93 becomes U+201C; the five undefined
    // bytes keep their Latin-1 value.
    if (byte >= 0x80 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0) unit = kCp1252High[byte - 0x80];
    text.append(QChar(unit));
  }
  return text;
}

// Any charset not listed, including 0, 1 and 2, gives 0, which leaves the code page to the caller.
int CharsetCodePage(int charset) {
  switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;  // 0 ANSI, 1 default, 2 symbol and the rest
  }
}

// 1252 has no entry and gives nullptr; DecodeCp1252 covers that code page.
const char* CodePageName(int codePage) {
  switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
  }
}

}  // namespace qlm::rtf
