#pragma once
// The code pages of RTF files: windows-1252, the one the writer uses, and the others a
// reader meets, by the names Qt's decoders know them by.

#include <QByteArray>
#include <QString>

namespace qlm::rtf {

// The windows-1252 byte of a UTF-16 unit, or -1 when the code page has none.
int Cp1252Byte(char16_t unit);
// windows-1252 bytes as text; the five bytes the code page leaves undefined read as in Latin-1.
QString DecodeCp1252(const QByteArray& bytes);
// The Windows code page of a font's \fcharset; 0 for "the document's code page".
int CharsetCodePage(int charset);
// The name Qt's decoders know a Windows code page by, or nullptr for one they do not.
const char* CodePageName(int codePage);

}  // namespace qlm::rtf
