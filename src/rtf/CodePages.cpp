#include "rtf/CodePages.h"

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
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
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
    if (byte >= 0x80 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0) unit = kCp1252High[byte - 0x80];
    text.append(QChar(unit));
  }
  return text;
}

int CharsetCodePage(int charset) {
  switch (charset) {
    case 0: return 1252;
    case 2: return 1252;  // symbol fonts: one byte for each character, never two
    case 77: return 10000;
    case 78: return 10001;
    case 79: return 10003;
    case 80: return 10008;
    case 81: return 10002;
    case 85: return 10006;
    case 86: return 10081;
    case 88: return 10029;
    case 89: return 10007;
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
    default: return 0;  // 1 default, and the rest
  }
}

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
    case 10001: return "x-mac-japanese";
    case 10002: return "x-mac-chinesetrad";
    case 10003: return "x-mac-korean";
    case 10006: return "x-mac-greek";
    case 10007: return "x-mac-cyrillic";
    case 10008: return "x-mac-chinesesimp";
    case 10029: return "x-mac-ce";
    case 10081: return "x-mac-turkish";
    case 65001: return "UTF-8";
    default: return nullptr;
  }
}

bool EndsInLeadByte(const QByteArray& bytes, int codePage) {
  // The first bytes of the double-byte characters of each code page.
  const auto lead = [codePage](unsigned char byte) {
    switch (codePage) {
      case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
      case 936:
      case 949:
      case 950: return byte >= 0x81 && byte <= 0xFE;
      default: return false;
    }
  };
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (!lead(static_cast<unsigned char>(bytes[i]))) continue;
    if (i + 1 == bytes.size()) return true;
    ++i;  // its second byte
  }
  return false;
}

QString CodePageDecoders::Decode(const QByteArray& bytes, int codePage, bool& unreadable) {
  if (codePage == 1252) return DecodeCp1252(bytes);
  const char* name = CodePageName(codePage);
  if (name == nullptr) return QString::fromLatin1(bytes);
  auto it = decoders_.find(codePage);
  if (it == decoders_.end()) it = decoders_.emplace(codePage, QStringDecoder(name)).first;
  QStringDecoder& decoder = it->second;
  if (!decoder.isValid()) {
    unreadable = true;
    return QString::fromLatin1(bytes);
  }
  // The first byte of a double-byte character cut off from its second one by a control
  // word or a group is a letter of its own: a writer that puts a Western letter in a
  // font of an East-Asian code page. It reads as windows-1252 does, and never takes a
  // byte of what follows with it.
  const bool cut = EndsInLeadByte(bytes, codePage);
  QString text = decoder.decode(cut ? bytes.first(bytes.size() - 1) : bytes);
  decoder.resetState();
  if (cut) text += DecodeCp1252(bytes.last(1));
  return text;
}

}  // namespace qlm::rtf
