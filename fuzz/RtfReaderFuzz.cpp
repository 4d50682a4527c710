// Feeds arbitrary bytes to the RTF reader. Whatever it accepts must stay within the
// reader's limits and survive our own writer: reading the written file again gives the
// same text.

#include "rtf/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTextDocument document;
  const QString error = qlm::rtf::Read(input, document);
  if (!error.isEmpty()) {
    if (!document.isEmpty()) {
      std::fprintf(stderr, "A refused file left text behind\n");
      std::abort();
    }
    return 0;
  }
  // The limits hold for what the document really got, whatever the file wrote.
  if (document.blockCount() > qlm::rtf::kMaxParagraphs + 1 ||
      document.characterCount() > qlm::rtf::kMaxOutputChars + 1) {
    std::fprintf(stderr, "The document holds %d paragraphs and %d characters, past the limits\n", document.blockCount(),
                 document.characterCount());
    std::abort();
  }
  QTextDocument again;
  const QString againError = qlm::rtf::Read(qlm::rtf::Write(document), again);
  if (!againError.isEmpty() || again.toRawText() != document.toRawText()) {
    std::fprintf(stderr, "Written and read again, the text changed: %s\n", qPrintable(againError));
    std::abort();
  }
  return 0;
}
