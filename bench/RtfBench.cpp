// The RTF reader on hostile documents: each kind below is written at the reader's
// limits (kMaxInputBytes, kMaxOutputChars, kMaxParagraphs), then read as the log viewer
// reads it and laid out at the viewer's width. Prints the time each step took, the peak
// resident memory, and what the document kept. bench/rtf.sh runs every kind.
//
//   qlm_rtf_bench write <kind> <file>   writes one document
//   qlm_rtf_bench read <file>           reads it, lays it out and prints the figures
//   qlm_rtf_bench read-only <file>      reads it without the layout
//   qlm_rtf_bench kinds                 lists the kinds
//   qlm_rtf_bench load-log <file>       reads a log as the log viewer loads it, nothing
//                                       else (for a heap profiler: what reading a log takes)
//
// The kind "log" is an ordinary log of about 2 KB, as the game saves it.

#include "records/LogFiles.h"
#include "rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using qlm::rtf::kMaxOutputChars;
using qlm::rtf::kMaxParagraphs;

QByteArray Number(qsizetype n) { return QByteArray::number(static_cast<qlonglong>(n)); }

QByteArray ColourTable(int colours) {
  QByteArray table = "{\\colortbl;";
  for (int i = 0; i < colours; ++i) {
    table += "\\red" + Number(i % 256) + "\\green" + Number(i / 256 * 100) + "\\blue" + Number(255 - i % 256) + ";";
  }
  return table + "}\n";
}

// 1.5 million one-letter runs, each in a character format of its own: 500 colours times
// 3,276 sizes, about 24.6 MB.
QByteArray Formats() {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Serif;}}" + ColourTable(500);
  for (int i = 0; i < 1'500'000; ++i) {
    rtf += "{\\cf" + Number(i % 500 + 1) + "\\fs" + Number(i / 500 % 3276 + 1) + " a}";
  }
  return rtf + "}";
}

// As many one-letter runs as the reader takes characters, in two formats by turns.
QByteArray Runs() {
  QByteArray rtf = "{\\rtf1\\ansi ";
  for (qsizetype i = 0; i < kMaxOutputChars / 2 - 1; ++i) rtf += "\\b a\\b0 b";
  return rtf + "}";
}

// As many paragraphs as the reader takes, sharing the characters between them.
QByteArray Paragraphs() {
  QByteArray rtf = "{\\rtf1\\ansi ";
  const QByteArray line(kMaxOutputChars / kMaxParagraphs - 2, 'p');
  for (qsizetype i = 0; i < kMaxParagraphs - 1; ++i) rtf += line + "\\par\n";
  return rtf + "}";
}

// As many paragraphs as the reader takes, each with indents and a format of its own.
QByteArray ParagraphFormats() {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Serif;}}" + ColourTable(500);
  for (qsizetype i = 0; i < kMaxParagraphs - 1; ++i) {
    rtf += "\\pard\\li" + Number(i % 3000) + "\\ri" + Number(i / 3000) + "\\fi-" + Number(i % 7) + "\\cf" +
           Number(i % 500 + 1) + "\\fs" + Number(i / 500 % 3276 + 1) + " paragraph " + Number(i) + "\\par\n";
  }
  return rtf + "}";
}

// A font table of 10,000 names that no machine has, and runs in each of them.
QByteArray Fonts() {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
  for (int i = 0; i < 10'000; ++i) rtf += "{\\f" + Number(i) + " Missing Font " + Number(i) + ";}";
  rtf += "}\n";
  for (int i = 0; i < 1'000'000; ++i) rtf += "{\\f" + Number(i % 10'000) + " ab}";
  return rtf + "}";
}

// As many list items as the reader takes paragraphs, in 1,000 lists of nine levels whose
// numbers name every level above ("1.1.1.1.1.1.1.1.1.").
QByteArray Lists() {
  QByteArray levels;
  for (int level = 0; level < 9; ++level) {
    QByteArray text;
    QByteArray numbers;
    for (int above = 0; above <= level; ++above) {
      numbers += "\\'" + QByteArray::number(2 * above + 1, 16).rightJustified(2, '0');
      text += "\\'0" + Number(above) + ".";
    }
    levels += "{\\listlevel\\levelnfc" + Number(level % 5) + "\\levelstartat1{\\leveltext\\'" +
              QByteArray::number(2 * (level + 1), 16).rightJustified(2, '0') + text + ";}{\\levelnumbers" + numbers +
              ";}\\fi-360\\li" + Number(720 * (level + 1)) + "}";
  }
  QByteArray rtf = "{\\rtf1\\ansi{\\*\\listtable";
  for (int list = 1; list <= 1000; ++list) rtf += "{\\list" + levels + "\\listid" + Number(list) + "}";
  rtf += "}{\\*\\listoverridetable";
  for (int list = 1; list <= 1000; ++list) {
    rtf += "{\\listoverride\\listid" + Number(list) + "\\listoverridecount0\\ls" + Number(list) + "}";
  }
  rtf += "}\n";
  for (qsizetype i = 0; i < kMaxParagraphs - 1; ++i) {
    rtf += "\\pard\\ls" + Number(i % 1000 + 1) + "\\ilvl" + Number(i / 1000 % 9) + " i\\par\n";
  }
  return rtf + "}";
}

// An East-Asian document as a word processor writes it: Western words in a font of the
// Western character set and Japanese ones in a font of the Japanese, each run naming its
// single- and double-byte fonts, every character outside ASCII a \'hh byte. As many
// characters as the reader takes, in runs of 4, about 22 MB.
QByteArray CodePages() {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset0 Serif;}{\\f1\\fcharset128 Mincho;}}\n";
  for (qsizetype i = 0; i < kMaxOutputChars / 8 - 1; ++i) {
    rtf += "\\hich\\af0\\dbch\\af1\\loch\\f0 caf\\'e9\\loch\\af0\\hich\\af0\\dbch\\f1 \\'82\\'a0\\'82\\'a2\\'82\\'a4 ";
  }
  return rtf + "}";
}

// An adventure's log of 40 lines, about 2 KB, saved as the game saves it.
QByteArray Log() {
  QString text;
  for (int i = 1; i <= 40; ++i) text += QStringLiteral("Turn %1: the adventurer walks on.\n").arg(i);
  QTextDocument document;
  qlm::FillLogDocument(document, text);
  return qlm::rtf::Write(document);
}

struct Kind {
  const char* name;
  std::function<QByteArray()> make;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"formats", Formats}, {"runs", Runs},   {"paragraphs", Paragraphs}, {"paragraph-formats", ParagraphFormats},
      {"fonts", Fonts},     {"lists", Lists}, {"code-pages", CodePages},  {"log", Log},
  };
  return kinds;
}

double PeakMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int Read(const char* path, bool layout) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s cannot be read\n", path);
    return 1;
  }
  const QByteArray data = file.readAll();
  file.close();
  const double before = PeakMB();

  QTextDocument document;
  QElapsedTimer timer;
  timer.start();
  const QString error = qlm::rtf::Read(data, document);
  const double readSeconds = double(timer.nsecsElapsed()) / 1e9;
  const double afterRead = PeakMB();

  qsizetype fragments = 0;
  QSet<int> formats;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    formats.insert(block.charFormatIndex());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      ++fragments;
      formats.insert(it.fragment().charFormatIndex());
    }
  }
  std::printf("file            %.1f MB\n", double(data.size()) / 1e6);
  std::printf("result          %s\n", error.isEmpty() ? "read" : qPrintable(error));
  std::printf("read            %.2f s\n", readSeconds);
  std::printf("peak memory     %.0f MB before reading, %.0f MB after\n", before, afterRead);
  std::printf(
      "kept            %lld characters, %d paragraphs, %lld runs, %lld character formats in use, "
      "%lld formats in the document\n",
      static_cast<long long>(document.characterCount()), document.blockCount(), static_cast<long long>(fragments),
      static_cast<long long>(formats.size()), static_cast<long long>(document.allFormats().size()));
  std::fflush(stdout);
  if (!layout) return 0;

  // The viewer's text box is 6405 twips wide: 427 pixels.
  timer.restart();
  document.setTextWidth(427);
  const QSizeF size = document.documentLayout()->documentSize();
  std::printf("layout          %.2f s (%.0f pixels high), peak memory %.0f MB after it\n",
              double(timer.nsecsElapsed()) / 1e9, size.height(), PeakMB());
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: qlm_rtf_bench write <kind> <file> | read <file> | read-only <file> | load-log <file> | kinds\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "kinds") == 0) {
    for (const Kind& kind : Kinds()) std::printf("%s\n", kind.name);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "read") == 0) return Read(argv[2], true);
  if (argc == 3 && std::strcmp(argv[1], "read-only") == 0) return Read(argv[2], false);
  if (argc == 3 && std::strcmp(argv[1], "load-log") == 0) {
    QTextDocument document;
    const QString error = qlm::LoadLogFile(QString::fromLocal8Bit(argv[2]), document);
    std::printf("%s, %lld characters\n", error.isEmpty() ? "read" : qPrintable(error),
                static_cast<long long>(document.characterCount()));
    return error.isEmpty() ? 0 : 1;
  }
  if (argc != 4 || std::strcmp(argv[1], "write") != 0) return Usage();
  for (const Kind& kind : Kinds()) {
    if (std::strcmp(kind.name, argv[2]) != 0) continue;
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly) || file.write(kind.make()) < 0) {
      std::fprintf(stderr, "%s cannot be written\n", argv[3]);
      return 1;
    }
    return 0;
  }
  return Usage();
}
