#pragma once
// The code pages of RTF files: windows-1252, the one the writer uses, and the others a
// reader meets, by the names Qt's decoders know them by.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <map>

namespace qlm::rtf {

// The windows-1252 byte of a UTF-16 unit, or -1 when the code page has none.
int Cp1252Byte(char16_t unit);
// windows-1252 bytes as text; the five bytes the code page leaves undefined read as in Latin-1.
QString DecodeCp1252(const QByteArray& bytes);
// The code page of a font's \fcharset; 0 for "the document's code page" (the default
// character set and those we do not know). The Western character set (0) is
// windows-1252 whatever the document's code page.
int CharsetCodePage(int charset);
// The name Qt's decoders know a Windows or Mac code page by, or nullptr for one we do
// not know.
const char* CodePageName(int codePage);
// Whether `bytes`, read from their start, end with the first byte of a double-byte
// character whose second byte is missing. Only the double-byte code pages have such bytes.
bool EndsInLeadByte(const QByteArray& bytes, int codePage);

// Text from the bytes of a document's code pages, with one decoder for each code page
// named: a file naming thousands of code pages still makes a handful at most.
class CodePageDecoders {
 public:
  // `bytes` as text in `codePage`. Bytes the code page cannot decode read as SUB
  // (U+001A). A code page we do not know reads as Latin-1. One we know that no decoder
  // of this machine reads sets `unreadable` and reads as Latin-1 too.
  QString Decode(const QByteArray& bytes, int codePage, bool& unreadable);

 private:
  std::map<int, QStringDecoder> decoders_;
};

}  // namespace qlm::rtf
