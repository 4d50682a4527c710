/*
 * Checks the RTF writer and reader of qlm::rtf, Write and Read, against each other and against
 * other programs. Documents built in Qt are written with Write, read back with Read and compared
 * in text and in format. Hand-written RTF strings and files from other word processors test the
 * reader on its own, and the unrtf tool reads what Write produces. Read fills the QTextDocument it
 * is given and returns an empty string on success or a message for the user, and the tests compare
 * that message word for word. The helpers find a word in the document read and return the
 * character or paragraph format there, so each check names the text it is about instead of a
 * position.
 */
#include "records/Rtf.h"
#include "support/QtPrinters.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <functional>

namespace qlm::rtf {
namespace {

// A log as the game writes it: the set-up header, empty lines, and the marker line at
// the end, followed by its line feed.
const QString kLog = QStringLiteral(
    "Quillmere\n"
    "Adventurer: Ærøskøbing the Bold (M), age 23\n"
    "\n"
    "MY QUEST\n"
    "The Дракон is asleep in the Treasure Chamber 🐉.\n"
    "A note read: \"Beware {the} C:\\\\dungeon\\\\ and 'the_rats'\".\n"
    "\tI lost 3 LP.\n"
    "\n"
    "NORTH\n"
    "Empty._\n");

// Reads a file from the fixtures folder, whose path the QLM_FIXTURES macro supplies at build time.
// A file that will not open fails the current test and yields an empty array, which Read then
// refuses as an empty file.
QByteArray Fixture(const char* name) {
  QFile file(QStringLiteral(QLM_FIXTURES "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The first family the format names. value(0) gives an empty string when it names none, so a run
// in the document's default font compares as empty.
QString Family(const QTextCharFormat& format) { return format.fontFamilies().toStringList().value(0); }

// The format of the first character of the first occurrence of `word`.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& word) {
  // find selects the first match, or returns a null cursor when the word is absent; the next line
  // reports that case by the word.
  const QTextCursor found = document.find(word);
  EXPECT_FALSE(found.isNull()) << word.toStdString();
  // QTextCursor needs a non-const document, but this cursor only moves and reads.
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  // A cursor's charFormat is that of the character before its position. One past the start of the
  // match therefore reads the match's first character; at the start itself it would read whatever
  // precedes the word.
  cursor.setPosition(found.selectionStart() + 1);
  return cursor.charFormat();
}

// Masking drops any vertical flags, so the result compares equal to a plain Qt::AlignLeft,
// AlignHCenter or AlignRight.
Qt::Alignment AlignmentAt(const QTextDocument& document, const QString& word) {
  return document.find(word).block().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

// Calls `check` with every run of text and with the format of every empty paragraph.
void ForEachFormat(const QTextDocument& document, const std::function<void(const QTextCharFormat&)>& check) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // A paragraph without text has no fragments. The flag lets the block's own character format
    // stand in, so the log's blank lines are checked too.
    bool anyText = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      check(it.fragment().charFormat());
      anyText = true;
    }
    if (!anyText) check(block.charFormat());
  }
}

TEST(RtfTest, TheLogComesBackWithItsTextAndFont) {
  QTextDocument log;
  QFont font(QStringLiteral("Cataneo BT"));
  font.setPointSizeF(9.75);
  font.setBold(true);
  log.setDefaultFont(font);
  log.setPlainText(kLog);

  // Write returns the whole file as bytes; the next lines check its header and font table byte for
  // byte.
  const QByteArray rtf = Write(log);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Cataneo BT;}}"));
  // ASSERT stops at the first byte at or above 0x80: the accented, Cyrillic and emoji characters
  // of kLog must all leave as escapes.
  for (const char byte : rtf) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "RTF is 7-bit";

  QTextDocument back;
  // An ASSERT here, since after a refusal the comparisons below would only repeat the failure.
  ASSERT_EQ(Read(rtf, back), QString());
  // toPlainText turns paragraph breaks into \n, so the text compares directly with kLog, its final
  // line feed included.
  EXPECT_EQ(back.toPlainText(), kLog);
  EXPECT_EQ(back.blockCount(), log.blockCount());
  // 9.75 pt is written as 20 half-points.
  int runs = 0;
  ForEachFormat(back, [&](const QTextCharFormat& format) {
    ++runs;
    EXPECT_EQ(Family(format), QStringLiteral("Cataneo BT"));
    // Read back, 20 half-points are 20 / 2 = 10.0 points, not the 9.75 that was set.
    EXPECT_EQ(format.fontPointSize(), 10.0);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
  });
  // Every paragraph calls check at least once, through its runs or its own format, so fewer calls
  // than paragraphs would mean the walk missed some.
  EXPECT_GE(runs, log.blockCount());
}

// Builds one paragraph of runs that each set one or two attributes, then a centred and a
// right-aligned paragraph, and checks every run after a round trip by a word taken from it. An
// attribute leaking into the next run fails that run's row.
TEST(RtfTest, MixedFormattingComesBackRunByRun) {
  QTextDocument original;
  original.setDefaultFont(QFont(QStringLiteral("Cataneo BT"), 12));
  QTextCursor cursor(&original);
  // Each run starts from an empty format, so it carries only what its lambda sets on top of the
  // document's default font.
  auto run = [&](const QString& text, const std::function<void(QTextCharFormat&)>& set) {
    QTextCharFormat format;
    set(format);
    cursor.insertText(text, format);
  };
  run(QStringLiteral("Plain "), [](QTextCharFormat&) {});
  run(QStringLiteral("red bold"), [](QTextCharFormat& f) {
    f.setForeground(QColor(200, 10, 10));
    f.setFontWeight(QFont::Bold);
  });
  run(QStringLiteral(" italic"), [](QTextCharFormat& f) { f.setFontItalic(true); });
  run(QStringLiteral(" under"), [](QTextCharFormat& f) { f.setFontUnderline(true); });
  run(QStringLiteral(" struck"), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
  run(QStringLiteral(" big serif"), [](QTextCharFormat& f) {
    f.setFontFamilies({QStringLiteral("TeX Gyre Chorus")});
    f.setFontPointSize(18);
  });
  run(QStringLiteral("2"), [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.insertBlock(centred);
  // The tab inside the run must come back as a tab character within the same run.
  run(QStringLiteral("Centred\ttab"), [](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 255)); });
  QTextBlockFormat right;
  right.setAlignment(Qt::AlignRight);
  cursor.insertBlock(right);
  // QChar::LineSeparator is U+2028, a line break inside the paragraph, so "broken" stays in the
  // right-aligned paragraph with "Right".
  run(QStringLiteral("Right") + QChar(QChar::LineSeparator) + QStringLiteral("broken"),
      [](QTextCharFormat& f) { f.setForeground(QColor(200, 10, 10)); });

  QTextDocument back;
  ASSERT_EQ(Read(Write(original), back), QString());
  // toRawText keeps U+2028 and U+2029 as they are, where toPlainText turns both into \n. A line
  // break read back as a new paragraph fails here.
  EXPECT_EQ(back.toRawText(), original.toRawText());

  const QFont base = original.defaultFont();
  struct Expected {
    QString word;
    QString family;
    double points;
    bool bold, italic, underline, strike;
    QColor color;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
  };
  const QString cataneo = QStringLiteral("Cataneo BT");
  // Words are looked up by their first occurrence, so each one appears in its own run only: "red"
  // finds "red bold", "serif" finds "big serif", and "2" is the superscript digit.
  const Expected table[] = {
      {QStringLiteral("Plain"), cataneo, 12, false, false, false, false, QColor()},
      {QStringLiteral("red"), cataneo, 12, true, false, false, false, QColor(200, 10, 10)},
      {QStringLiteral("italic"), cataneo, 12, false, true, false, false, QColor()},
      {QStringLiteral("under"), cataneo, 12, false, false, true, false, QColor()},
      {QStringLiteral("struck"), cataneo, 12, false, false, false, true, QColor()},
      {QStringLiteral("serif"), QStringLiteral("TeX Gyre Chorus"), 18, false, false, false, false, QColor()},
      {QStringLiteral("2"), cataneo, 12, false, false, false, false, QColor(), QTextCharFormat::AlignSuperScript},
      {QStringLiteral("Centred"), cataneo, 12, false, false, false, false, QColor(0, 0, 255)},
      {QStringLiteral("broken"), cataneo, 12, false, false, false, false, QColor(200, 10, 10)},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.word.toStdString());
    const QTextCharFormat format = FormatAt(back, e.word);
    EXPECT_EQ(Family(format), e.family);
    EXPECT_EQ(format.fontPointSize(), e.points);
    EXPECT_EQ(format.fontWeight() == QFont::Bold, e.bold);
    EXPECT_EQ(format.fontItalic(), e.italic);
    EXPECT_EQ(format.fontUnderline(), e.underline);
    EXPECT_EQ(format.fontStrikeOut(), e.strike);
    // An invalid QColor in the table means no colour was set, and the run must then come back with
    // no foreground brush at all.
    EXPECT_EQ(format.foreground().style() != Qt::NoBrush, e.color.isValid());
    if (e.color.isValid()) {
      EXPECT_EQ(format.foreground().color(), e.color);
    }
    EXPECT_EQ(format.verticalAlignment(), e.vertical);
  }
  // The first paragraph was given no alignment and must read as left.
  EXPECT_EQ(AlignmentAt(back, QStringLiteral("Plain")), Qt::AlignLeft);
  EXPECT_EQ(AlignmentAt(back, QStringLiteral("Centred")), Qt::AlignHCenter);
  EXPECT_EQ(AlignmentAt(back, QStringLiteral("Right")), Qt::AlignRight);
}

// Each row's text is written on its own. Its escaped form must appear in the output, and reading
// that output must give the text back unchanged.
TEST(RtfTest, WriterEscapesWhatRtfReservesAndEverythingBeyondAscii) {
  const struct {
    QString text;
    QByteArray written;
  } table[] = {
      {QStringLiteral("a\\b{c}d"), "a\\\\b\\{c\\}d"},
      {QStringLiteral("caf\u00e9"), "caf\\u233\\'e9"},          // windows-1252 fallback byte
      {QStringLiteral("\u20ac5"), "\\u8364\\'805"},               // € is 0x80 there
      {QStringLiteral("\u0414"), "\\u1044\\'3f"},                  // no windows-1252 byte: '?'
      {QStringLiteral("\U0001F409"), "\\u-10179\\'3f\\u-9207\\'3f"},      // a surrogate pair, as signed numbers
      {QStringLiteral("\uFFFD"), "\\u-3\\'3f"},
      {QStringLiteral("a\tb"), "a\\tab b"},
      {QStringLiteral("a\u00a0b\u00adc"), "a\\~b\\-c"},
  };
  for (const auto& row : table) {
    QTextDocument document;
    document.setPlainText(row.text);
    const QByteArray rtf = Write(document);
    EXPECT_TRUE(rtf.contains(row.written)) << row.written.constData() << " not in " << rtf.constData();
    QTextDocument back;
    ASSERT_EQ(Read(rtf, back), QString());
    // Raw text keeps the no-break space and the soft hyphen as the characters they are.
    EXPECT_EQ(back.toRawText(), row.text);
  }
}

// An independent reader from the distribution reads our files too. unrtf's HTML output
// keeps every character (its text output does not), and Qt turns it back into text.
TEST(RtfTest, UnrtfReadsTheSameLog) {
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  // Skips rather than fails on a machine without the tool.
  if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed (scripts/setup.sh installs it)";
  QTextDocument log;
  log.setDefaultFont(QFont(QStringLiteral("Cataneo BT"), 10, QFont::Bold));
  log.setPlainText(kLog);
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("log.bsm")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Write's bytes go to disk as they are, since unrtf reads a file.
  file.write(Write(log));
  file.close();

  QProcess process;
  process.start(unrtf, {QStringLiteral("--html"), file.fileName()});
  // Waits at most 30 seconds, so a hung process fails the test instead of stalling it.
  ASSERT_TRUE(process.waitForFinished(30000));
  // The tool's error output goes into the failure message.
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QTextDocument html;
  html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
  // HTML folds runs of blanks and a tab into one space; compare line by line after that.
  QString expected = kLog;
  // The tab in "\tI lost 3 LP." would show as a blank in the HTML text.
  expected.replace(QLatin1Char('\t'), QLatin1Char(' '));
  QStringList want = expected.split(QLatin1Char('\n'));
  QStringList got = html.toPlainText().split(QLatin1Char('\n'));
  // Both sides are trimmed line by line, so blanks that HTML adds or drops at line ends do not
  // count. Empty lines at the end are dropped because kLog's final line feed leaves one.
  for (QString& line : want) line = line.trimmed();
  for (QString& line : got) line = line.trimmed();
  while (!got.isEmpty() && got.last().isEmpty()) got.removeLast();
  while (!want.isEmpty() && want.last().isEmpty()) want.removeLast();
  EXPECT_EQ(got, want);
}

TEST(RtfTest, PandocFileKeepsTextFormatsAndFieldResultsAndSkipsThePicture) {
  QTextDocument document;
  // The fixture holds a picture and fields. The expected text has nothing for the picture and, for
  // each field, only its result.
  ASSERT_EQ(Read(Fixture("pandoc-quest.rtf"), document), QString());
  EXPECT_EQ(document.toPlainText(),
            QStringLiteral("The Quest\n"
                           "I entered the Dungeon from the north-west tower.\n"
                           "The dragon of \u00c6r\u00f8sk\u00f8bing \u2014 \u201c\u0414\u0440\u0430\u043a\u043e\u043d"
                           "\u201d \u2014 slept on 1,500 GP.\n"
                           "See the map before you go.\n"
                           "\n"
                           "Last line.\n"));
  // "Quest" appears only in the heading line.
  const QTextCharFormat heading = FormatAt(document, QStringLiteral("Quest"));
  EXPECT_EQ(heading.fontWeight(), QFont::Bold);
  EXPECT_EQ(heading.fontPointSize(), 18.0);
  EXPECT_EQ(Family(heading), QStringLiteral("Helvetica"));
  EXPECT_EQ(FormatAt(document, QStringLiteral("Dungeon")).fontWeight(), QFont::Bold);
  // "entered" shares its line with the bold "Dungeon", so bold must end where the file ends it.
  EXPECT_EQ(FormatAt(document, QStringLiteral("entered")).fontWeight(), QFont::Normal);
  EXPECT_TRUE(FormatAt(document, QStringLiteral("north-west")).fontItalic());
  EXPECT_TRUE(FormatAt(document, QStringLiteral("map")).fontUnderline());
  // "before" directly follows the underlined "map".
  EXPECT_FALSE(FormatAt(document, QStringLiteral("before")).fontUnderline());
}

TEST(RtfTest, AbiwordFileKeepsFontsColoursSizesAndCodePageBytes) {
  QTextDocument document;
  ASSERT_EQ(Read(Fixture("abiword-tower.rtf"), document), QString());
  // Only the start of the text is compared, since the fixture goes on past these three lines.
  EXPECT_TRUE(document.toPlainText().startsWith(
      QStringLiteral("The THE ROOM WAS TRAPPED!\n"
                     "Caf\u00e9 cr\u00e8me for the weary knight \u2013 5 \u20ac.\n"
                     "Tab: end\n")))
      << document.toPlainText().toStdString();
  const QTextCharFormat trapped = FormatAt(document, QStringLiteral("TRAPPED"));
  EXPECT_EQ(trapped.foreground().color(), QColor(192, 0, 0));
  EXPECT_EQ(trapped.fontWeight(), QFont::Bold);
  EXPECT_EQ(trapped.fontPointSize(), 14.0);
  EXPECT_EQ(Family(trapped), QStringLiteral("Liberation Serif"));
  // The first "The" is the uncoloured first word, ahead of the red "TRAPPED" on the same line.
  EXPECT_EQ(FormatAt(document, QStringLiteral("The")).foreground().style(), Qt::NoBrush);
  EXPECT_TRUE(FormatAt(document, QStringLiteral("crème")).fontItalic());
  EXPECT_EQ(Family(FormatAt(document, QStringLiteral("knight"))), QStringLiteral("Nimbus Roman"));
  EXPECT_TRUE(FormatAt(document, QStringLiteral("weary")).fontUnderline());
  // Alignment is per paragraph: the second line is centred, while the first stays left.
  EXPECT_EQ(AlignmentAt(document, QStringLiteral("crème")), Qt::AlignHCenter);
  EXPECT_EQ(AlignmentAt(document, QStringLiteral("TRAPPED")), Qt::AlignLeft);
}

TEST(RtfTest, ReaderDecodesTheRtfText) {
  const struct {
    const char* rtf;
    QString text;
  } table[] = {
      // Code pages: the document's, a font's charset, a double-byte one; unknown → Latin-1.
      {"{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'f0\\'e0\\'ea\\'ee\\'ed}", QStringLiteral("Дракон")},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}\\f1 \\'c4\\f0 \\'c4}",
       QStringLiteral("ДÄ")},
      {"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'83\\'41}", QStringLiteral("あア")},
      {"{\\rtf1\\ansi\\ansicpg1252 \\'80\\'93\\'e9 raw \xe9}", QStringLiteral("€“é raw é")},
      {"{\\rtf1\\ansi\\ansicpg99999 \\'e9\\'80}", QStringLiteral("é\u0080")},
      // Bytes a code page cannot decode, and control characters, which have no place.
      {"{\\rtf1\\ansi\\ansicpg932 a\\'ff\\'ffb\\'01\\'00\\u7?\\'1a\\u26?c}", QStringLiteral("a\uFFFD\uFFFDbc")},
      // \u with its fallback characters: \uc0, \uc1 (default), \uc2, negative numbers.
      {"{\\rtf1 a\\u1044?b\\uc2\\u1044\\'c4\\'c4c\\uc0\\u1044 d}", QStringLiteral("aДbДcДd")},
      {"{\\rtf1 \\u-10179?\\u-9207?!}", QStringLiteral("\U0001F409!")},
      {"{\\rtf1 {\\uc3\\u233 xyz}\\u233 x}", QStringLiteral("éé")},
      {"{\\rtf1 \\u55357? alone}", QStringLiteral("\uFFFD alone")},
      // Control symbols and the special characters.
      {"{\\rtf1 a\\{b\\}c\\\\d\\~e\\-f\\_g}", QStringLiteral("a{b}c\\d\u00a0e\u00adf\u2011g")},
      {"{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
       QStringLiteral("\u2014\u2013\u2018\u2019\u201c\u201d\u2022")},
      {"{\\rtf1 a\\tab b\\line c\\par d\\\nd\r\ne}", QStringLiteral("a\tb\u2028c\u2029d\u2029de")},
      // Destinations: skipped (with \*, known ones, pictures, binary data) or kept.
      {"{\\rtf1 {\\*\\unknown hidden}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}a{\\pict\\pngblip 89504e}b}",
       QStringLiteral("ab")},
      {"{\\rtf1 {\\header top}{\\footnote note}x{\\unknownword y}}", QStringLiteral("xy")},
      {"{\\rtf1 a{\\pict\\bin5 }{}}b}c}", QStringLiteral("ac")},
      {"{\\rtf1 a\\bin3 \\'}b}", QStringLiteral("ab")},
      {"{\\rtf1 a\\bin4294967296 xyz}", QStringLiteral("a")},
      {"{\\rtf1 a\\bin-5 x}", QStringLiteral("ax")},
      {"{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt the map}}.}",
       QStringLiteral("See the map.")},
      {"{\\rtf1 {\\field{\\fldinst{ INCLUDETEXT \"c:\\\\\\\\secret\" }}{\\fldrslt x}}}", QStringLiteral("x")},
      // Group ends, a file cut short, text after the last brace.
      {"{\\rtf1 one\\par two", QStringLiteral("one\u2029two")},
      {"{\\rtf1 {{{deep", QStringLiteral("deep")},
      {"{\\rtf1 in} out", QStringLiteral("in")},
      {"  \r\n{\\rtf1 blanks first}", QStringLiteral("blanks first")},
      // Broken escapes and absurd numbers.
      {"{\\rtf1 a\\'4", QStringLiteral("a")},
      {"{\\rtf1 a\\'4z\\'}", QStringLiteral("az")},
      {"{\\rtf1 \\u99999999999999999999?\\u-99999?x\\fs-5 y\\f99999999999 z\\cf-1 w}",
       QStringLiteral("\uFFFD\uFFFDxyzw")},
      {"{\\rtf1 a\\", QStringLiteral("a")},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.rtf);
    QTextDocument document;
    // The \bin rows work as follows. \bin5 skips the five bytes after its blank, braces included,
    // so "}{}}b" vanish and the next brace closes the picture. A count past the end of the file
    // drops the rest, and a negative count skips nothing, so the x stays as text.
    EXPECT_EQ(Read(QByteArray(row.rtf), document), QString());
    EXPECT_EQ(document.toRawText(), row.text);
  }
}

TEST(RtfTest, ReaderKeepsCharacterStatePerGroup) {
  QTextDocument document;
  ASSERT_EQ(Read("{\\rtf1{\\fonttbl{\\f0 Alpha;}{\\f1 Beta;}}{\\colortbl;\\red10\\green20\\blue30;}"
                 "\\f1\\fs30 a{\\b\\i\\ul\\cf1\\f0\\fs16 b\\plain c}d\\ul e\\ulnone f\\b g\\b0 h}",
                 document),
            QString());
  const struct {
    QString letter;
    QString family;
    double points;
    bool bold, italic, underline;
    bool coloured;
  } table[] = {
      {"a", "Beta", 15, false, false, false, false}, {"b", "Alpha", 8, true, true, true, true},
      {"c", "Alpha", 12, false, false, false, false}, {"d", "Beta", 15, false, false, false, false},
      {"e", "Beta", 15, false, false, true, false},  {"f", "Beta", 15, false, false, false, false},
      {"g", "Beta", 15, true, false, false, false},   {"h", "Beta", 15, false, false, false, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.letter.toStdString());
    QTextCursor cursor(&document);
    // Each letter appears once in the text, and one past its index makes the cursor read that
    // letter's own format.
    cursor.setPosition(document.toRawText().indexOf(row.letter) + 1);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(Family(format), row.family);
    EXPECT_EQ(format.fontPointSize(), row.points);
    EXPECT_EQ(format.fontWeight() == QFont::Bold, row.bold);
    EXPECT_EQ(format.fontItalic(), row.italic);
    EXPECT_EQ(format.fontUnderline(), row.underline);
    // Only b has a colour, from entry 1 of the colour table; \plain takes it away again for c.
    EXPECT_EQ(format.foreground().style() != Qt::NoBrush, row.coloured);
    if (row.coloured) {
      EXPECT_EQ(format.foreground().color(), QColor(10, 20, 30));
    }
  }
}

TEST(RtfTest, ReaderRefusesWhatItCannotReadWithAPlainMessage) {
  // 100,000 nested groups, far past the 256 that the message names.
  const QByteArray deep = "{\\rtf1 " + QByteArray(100'000, '{') + "x" + QByteArray(100'000, '}') + "}";
  QByteArray tooBig = "{\\rtf1 ";
  // kMaxInputBytes letters plus the eight bytes of "{\rtf1 " and "}" put the file just over the
  // input limit.
  tooBig += QByteArray(kMaxInputBytes, 'a');
  tooBig += '}';
  QByteArray tooMuchText = "{\\rtf1 ";
  // One character more than the reader will put into a document.
  tooMuchText += QByteArray(kMaxOutputChars + 1, 'a');
  tooMuchText += '}';
  QByteArray tooManyParagraphs = "{\\rtf1 ";
  // The loop runs kMaxParagraphs + 1 times, one \par over the limit.
  for (qsizetype i = 0; i <= kMaxParagraphs; ++i) tooManyParagraphs += "\\par ";
  const struct {
    const char* name;
    QByteArray rtf;
    QString error;
  } table[] = {
      {"empty", "", "The file is empty."},
      {"blank", " \r\n\t", "The file is empty."},
      {"plain text", "Hello, adventurer.", "This is not a rich-text (RTF) file."},
      {"almost RTF", "{\\rt", "This is not a rich-text (RTF) file."},
      {"other brace", "{\\pard hello}", "This is not a rich-text (RTF) file."},
      {"nested too deep", deep, "The file is damaged: its groups are nested more than 256 deep."},
      {"too large", tooBig, "The file is too large to be a log (more than 32 MiB)."},
      {"too much text", tooMuchText, "The file holds too much text to show (more than 2,000,000 characters)."},
      {"too many paragraphs", tooManyParagraphs,
       "The file holds too many paragraphs to show (more than 100,000)."},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    QTextDocument document;
    // Filled first, so each row also shows that a refused file leaves the document empty rather
    // than as it was.
    document.setPlainText(QStringLiteral("left over from before"));
    // Messages are compared exactly, as the user sees them.
    EXPECT_EQ(Read(row.rtf, document), row.error);
    EXPECT_TRUE(document.isEmpty());
  }
}

// Qt redoes work on the whole paragraph after each separate edit; read one run at a
// time, a paragraph of 50,000 runs took minutes.
TEST(RtfTest, AParagraphOfManyShortRunsReadsQuickly) {
  QByteArray rtf = "{\\rtf1 ";
  // 25,000 bold-then-plain pairs make 50,000 letters in a single paragraph, with the format
  // changing at every letter.
  for (int i = 0; i < 25'000; ++i) rtf += "\\b a\\b0 b";
  rtf += '}';
  QElapsedTimer timer;
  timer.start();
  QTextDocument document;
  ASSERT_EQ(Read(rtf, document), QString());
  // The limit is ten seconds, in milliseconds.
  EXPECT_LT(timer.elapsed(), 10'000);
  // 50,000 letters plus the final paragraph separator, which characterCount includes.
  EXPECT_EQ(document.characterCount(), 50'001);
  // "ab" is first found at the start, and that "a" is bold.
  EXPECT_EQ(FormatAt(document, QStringLiteral("ab")).fontWeight(), QFont::Bold);
  // The document has one paragraph, so its first run is the first bold "a".
  EXPECT_EQ(document.lastBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// Inputs the fuzzer once broke the reader with (fixtures/fuzz): each is read without a
// crash, and what is accepted reads the same once written again by us.
TEST(RtfTest, FuzzerFindsStayFixed) {
  const QDir dir(QStringLiteral(QLM_FIXTURES "/fuzz"));
  const QStringList names = dir.entryList(QDir::Files);
  // An empty folder would let the loop pass without reading anything.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    // A refused input must leave nothing in the document.
    if (!Read(file.readAll(), document).isEmpty()) {
      EXPECT_TRUE(document.isEmpty());
      continue;
    }
    QTextDocument again;
    // Write's output for any accepted document must itself be accepted and read back to the same
    // raw text.
    EXPECT_EQ(Read(Write(document), again), QString());
    EXPECT_EQ(again.toRawText(), document.toRawText());
  }
}

}  // namespace
}  // namespace qlm::rtf
