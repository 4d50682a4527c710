/*
 * Checks the RTF writer and reader of qlm::rtf, Write and Read, against each other, against
 * hand-written RTF, and against files from other word processors in the fixtures folder.
 * Round-trip tests build a QTextDocument in Qt, write it, read it back, and compare text and
 * formats. Table tests feed RTF to Read and compare the raw text, the paragraphs with their
 * indents, or the message Read returns when it refuses a file. Other tests hold the reader to its
 * limits on input size, nesting, paragraphs and formats, and to time bounds on large paragraphs.
 * Helpers look formats up by a word of the text rather than by position.
 */
#include "rtf/Rtf.h"
#include "support/Locations.h"
#include "support/QtPrinters.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextOption>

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

// Reads a file from the folder that qlm::test::RtfFixturesFolder() names. A file that will not
// open fails the current test and yields an empty array, which Read then refuses as empty.
QByteArray Fixture(const char* name) {
  QFile file(QDir(qlm::test::RtfFixturesFolder()).filePath(QLatin1String(name)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The first family the format names. value(0) gives an empty string when it names none, so a run
// in the default font compares as empty.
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
    // stand in, so blank lines are checked too.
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

  // Write returns the whole file as bytes; its header and font table are checked byte for byte.
  const QByteArray rtf = Write(log);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Cataneo BT;}}"));
  // ASSERT stops at the first byte at or above 0x80: every character of kLog outside ASCII must
  // leave as an escape.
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
  // Every paragraph calls check at least once, so fewer calls than paragraphs would mean the walk
  // missed some.
  EXPECT_GE(runs, log.blockCount());
}

// Builds one paragraph of runs that each set one or two attributes, then a centred and a
// right-aligned paragraph, and checks every run after a round trip by a word from it. An attribute
// leaking into the next run fails that run's row.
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
  // break read back as a paragraph fails here.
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
  // Words are looked up by their first occurrence, so each appears in its own run only: "red"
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

// A paragraph with left, right and hanging indents holds runs with a background, lowered and
// raised baselines, and the two capital styles; a plain paragraph follows it. All of these must
// come back, with nothing carried over into the plain paragraph.
TEST(RtfTest, BackgroundsRaisedTextCapitalsAndIndentsComeBack) {
  QTextDocument original;
  original.setDefaultFont(QFont(QStringLiteral("Cataneo BT"), 12));
  QTextCursor cursor(&original);
  QTextBlockFormat indented;
  indented.setLeftMargin(48);  // 720 twips
  // At 15 twips to a pixel, 24 px is 360 twips and the -16 px first-line indent is -240 twips.
  indented.setRightMargin(24);
  indented.setTextIndent(-16);
  cursor.setBlockFormat(indented);
  QTextCharFormat marked;
  marked.setBackground(QColor(255, 255, 0));
  cursor.insertText(QStringLiteral("marked"), marked);
  QTextCharFormat lowered;
  lowered.setBaselineOffset(-25);  // 3 of 12 points
  cursor.insertText(QStringLiteral(" lowered"), lowered);
  QTextCharFormat raised;
  // baselineOffset is a percentage of the font size: 50 of 12 points is 6 points up.
  raised.setBaselineOffset(50);
  cursor.insertText(QStringLiteral(" raised"), raised);
  QTextCharFormat shouted;
  shouted.setFontCapitalization(QFont::AllUppercase);
  cursor.insertText(QStringLiteral(" shouted"), shouted);
  QTextCharFormat small;
  small.setFontCapitalization(QFont::SmallCaps);
  cursor.insertText(QStringLiteral(" small"), small);
  cursor.insertBlock(QTextBlockFormat());
  cursor.insertText(QStringLiteral("flush"), QTextCharFormat());

  QTextDocument back;
  ASSERT_EQ(Read(Write(original), back), QString());
  EXPECT_EQ(back.toRawText(), original.toRawText());
  EXPECT_EQ(FormatAt(back, QStringLiteral("marked")).background().color(), QColor(255, 255, 0));
  EXPECT_EQ(FormatAt(back, QStringLiteral("lowered")).baselineOffset(), -25);
  EXPECT_EQ(FormatAt(back, QStringLiteral("raised")).baselineOffset(), 50);
  // A raised offset must come back as an offset alone, without superscript alignment added.
  EXPECT_FALSE(FormatAt(back, QStringLiteral("raised")).hasProperty(QTextFormat::TextVerticalAlignment));
  EXPECT_EQ(FormatAt(back, QStringLiteral("shouted")).fontCapitalization(), QFont::AllUppercase);
  EXPECT_EQ(FormatAt(back, QStringLiteral("small")).fontCapitalization(), QFont::SmallCaps);
  // The background ends with its run; "flush" was written without one.
  EXPECT_EQ(FormatAt(back, QStringLiteral("flush")).background().style(), Qt::NoBrush);
  const QTextBlockFormat first = back.begin().blockFormat();
  EXPECT_EQ(first.leftMargin(), 48);
  EXPECT_EQ(first.rightMargin(), 24);
  EXPECT_EQ(first.textIndent(), -16);
  // The indents belong to the first paragraph only, since the second was inserted with an empty
  // block format.
  EXPECT_EQ(back.lastBlock().blockFormat().leftMargin(), 0);
}

// Readers that let the character format lapse at \par or \pard still see every line in
// the log's font: each paragraph states it again.
TEST(RtfTest, EveryParagraphStatesItsCharacterFormat) {
  QTextDocument log;
  log.setDefaultFont(QFont(QStringLiteral("Cataneo BT"), 10, QFont::Bold));
  // Four paragraphs in a bold 10-point font, the third of them empty.
  log.setPlainText(QStringLiteral("one\ntwo\n\nthree"));
  const QByteArray rtf = Write(log);
  // The body starts at the first \pard, past the header and the font table.
  const QByteArray body = rtf.mid(rtf.indexOf("\\pard"));
  const QList<QByteArray> paragraphs = body.split('\n');
  // Each paragraph sits on a line of its own, so splitting at line feeds yields the four
  // paragraphs and the closing brace.
  ASSERT_EQ(paragraphs.size(), 5);  // four paragraphs and the closing brace
  for (int i = 0; i < 4; ++i) {
    // 10 points is \fs20 in half-points, and the font is entry 0. The empty third paragraph must
    // restate the format too.
    EXPECT_TRUE(paragraphs[i].startsWith("\\pard\\plain\\f0\\fs20\\b ")) << paragraphs[i].constData();
  }
}

// Each row's text is written on its own. Its escaped form must appear in the output, and reading
// that output must give the text back unchanged.
TEST(RtfTest, WriterEscapesWhatRtfReservesAndEverythingBeyondAscii) {
  const struct {
    QString text;
    QByteArray written;
  } table[] = {
      {QStringLiteral("a\\b{c}d"), "a\\\\b\\{c\\}d"},
      {QStringLiteral("caf\u00e9"), "caf\\u233\\'e9"},  // windows-1252 fallback byte
      {QStringLiteral("\u20ac5"), "\\u8364\\'805"},  // € is 0x80 there
      {QStringLiteral("\u0414"), "\\u1044\\'3f"},  // no windows-1252 byte: '?'
      {QStringLiteral("\U0001F409"), "\\u-10179\\'3f\\u-9207\\'3f"},  // a surrogate pair, as signed numbers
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
  EXPECT_TRUE(
      document.toPlainText().startsWith(QStringLiteral("The THE ROOM WAS TRAPPED!\n"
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
      // In a double-byte document, each font's character set decides: the Western one is
      // windows-1252, also in the font Word names for the kind of characters (\loch,
      // \hich, \dbch with \af); a font without one takes the document's code page.
      {"{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset0 Century;}{\\f1\\fcharset128 Mincho;}{\\f2 Plain;}}"
       "Espa\\'f1a, \\'a1Hola! {\\loch\\af0\\hich\\af0\\dbch\\af1\\hich\\f0 M\\'fcnchen}, {\\f2\\'82\\'a0}"
       "{\\plain\\loch\\af0\\hich\\af0\\dbch\\af1 \\'82\\'a2}{\\f1 \\'82\\'a4}\\'85}",
       QStringLiteral("Espa\u00f1a, \u00a1Hola! M\u00fcnchen, \u3042\u3044\u3046\u2026")},
      // A lead byte cut off by a control word is a letter of its own, not taken with the next.
      {"{\\rtf1\\ansi\\ansicpg950{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fnil\\fcharset136 PMingLiU;}"
       "\\f0 \\'a9 Espa\\'f1\\loch ol, \\f1 caf\\'e9\\loch !\\'a4Q}",
       QStringLiteral("\u00a9 Espa\u00f1ol, caf\u00e9!\u5341")},
      // Mac code pages that Qt reads, and one it does not with its text written as \u.
      {"{\\rtf1\\mac{\\fonttbl{\\f0\\fcharset89 Times CY;}}\\f0 \\'84\\'f0\\'e0\\'ea\\'ee\\'ed}",
       QStringLiteral("Дракон")},
      {"{\\rtf1\\mac\\ansicpg10001\\uc0 \\u12354 \\u12356 ok}", QStringLiteral("\u3042\u3044ok")},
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
      // A nested table's text, and again for readers without nested tables.
      {"{\\rtf1 Outer\\cell {\\pard\\intbl\\itap2 one\\nestcell two\\nestcell{\\*\\nesttableprops\\trowd\\cellx900"
       "\\nestrow}{\\nonesttables one\\tab two\\par}}end\\cell\\row}",
       QStringLiteral("Outer\tone\ttwo\tend\t\u2029")},
      {"{\\rtf1 a{\\pict\\bin5 }{}}b}c}", QStringLiteral("ac")},
      {"{\\rtf1 a\\bin3 \\'}b}", QStringLiteral("ab")},
      {"{\\rtf1 a\\bin4294967296 xyz}", QStringLiteral("a")},
      {"{\\rtf1 a\\bin-5 x}", QStringLiteral("ax")},
      {"{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt the map}}.}",
       QStringLiteral("See the map.")},
      {"{\\rtf1 {\\field{\\fldinst{ INCLUDETEXT \"c:\\\\\\\\secret\" }}{\\fldrslt x}}}", QStringLiteral("x")},
      // A field result marked \* is still the text; so is the Unicode half of \upr.
      {"{\\rtf1\\ansi See {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\*\\fldrslt the hall}} now.}",
       QStringLiteral("See the hall now.")},
      {"{\\rtf1 {\\*\\unknown {\\*\\fldrslt no}}{\\*\\fldrslt stray}{\\fldrslt shown}.}", QStringLiteral("shown.")},
      // The same words at the top of the document, outside a group of their own.
      {"{\\rtf1 \\fldrslt a\\upr b\\ud c\\pntext d\\pn e\\par f}", QStringLiteral("abcde\u2029f")},
      {"{\\rtf1{\\upr{ansi ?? text}{\\*\\ud{unicode \\u945\\'3f\\u946\\'3f text}}}}",
       QStringLiteral("unicode \u03b1\u03b2 text")},
      // Note marks, numbered in order, footnotes and endnotes each in their own style;
      // the notes themselves are not part of the text.
      {"{\\rtf1\\ansi dragon{\\super\\chftn}{\\*\\footnote{\\super\\chftn} A note.} sleeps.}",
       QStringLiteral("dragon1 sleeps.")},
      {"{\\rtf1\\ftnnalc\\aftnnrlc a{\\chftn{\\*\\footnote\\ftnalt\\chftn x}}b{\\super\\chftn}\n{\\*\\footnote y}"
       "c{\\chftn}{\\*\\footnote \\ftnalt z}d{\\chftn}{\\footnote\\ftnaltx w}}",
       QStringLiteral("aibaciidb")},
      // Hidden and deleted text is not shown.
      {"{\\rtf1\\ansi visible {\\v HIDDEN} visible.{\\deleted gone}\\v hid\\v0 den}",
       QStringLiteral("visible  visible.den")},
      // U+FDD0 and U+FDD1 are the document's own marks: shown as U+FFFD, in \u and in
      // UTF-8; U+2029 is a paragraph however it is written.
      {"{\\rtf1\\ansi a\\u64976?b\\u64977?c}", QStringLiteral("a\uFFFDb\uFFFDc")},
      {"{\\rtf1\\ansi\\ansicpg65001 a\xef\xb7\x90"
       "b\xef\xb7\x91"
       "c\xe2\x80\xa9"
       "d\\u8233?e}",
       QStringLiteral("a\uFFFDb\uFFFDc\u2029d\u2029e")},
      // Old-style list numbers, made when the written number is missing or blank.
      {"{\\rtf1 {\\pntext\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}One\\par Two\\par\\pard Plain\\par"
       "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}Dot\\par\\pard{\\*\\pn\\pnlvl2\\pnucrm{\\pntxtb (}{\\pntxta )}}R\\par"
       "\\pard{\\pntext\\pard 7.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}Own}",
       QStringLiteral("3.\tOne\u20294.\tTwo\u2029Plain\u2029\u2022\tDot\u2029(I)\tR\u20297.\tOwn")},
      // Group ends, a file cut short, text after the last brace.
      {"{\\rtf1 one\\par two", QStringLiteral("one\u2029two")},
      {"{\\rtf1 {{{deep", QStringLiteral("deep")},
      {"{\\rtf1 in} out", QStringLiteral("in")},
      {"  \r\n{\\rtf1 blanks first}", QStringLiteral("blanks first")},
      {"\xef\xbb\xbf \n{\\rtf1 a byte-order mark}", QStringLiteral("a byte-order mark")},
      // Broken escapes and absurd numbers.
      {"{\\rtf1 a\\'4", QStringLiteral("a")},
      {"{\\rtf1 a\\'4z\\'}", QStringLiteral("az")},
      {"{\\rtf1 \\u99999999999999999999?\\u-99999?x\\fs-5 y\\f99999999999 z\\cf-1 w}",
       QStringLiteral("\uFFFD\uFFFDxyzw")},
      {"{\\rtf1 a\\", QStringLiteral("a")},
  };
  // \cell and \nestcell each end a cell with a tab, and \row ends the row with a paragraph break,
  // so the inner cells "one" and "two" sit between "Outer" and "end". \nesttableprops and the
  // \nonesttables copy are skipped, so these words appear once.
  for (const auto& row : table) {
    // A note mark takes its number from the note after it. A note with \ftnalt is an endnote,
    // numbered here in lower-case Roman; the rest are footnotes in lower-case letters. So
    // "aibaciidb" reads a, i, b, a, c, ii, d, b. \ftnaltx is not \ftnalt, which leaves the last
    // note a footnote.
    SCOPED_TRACE(row.rtf);
    // In the \pn row, \pnstart3 numbers the first item 3 and the next 4, and \pard ends the
    // numbering before "Plain". A bullet level shows its \pntxtb text, and a level-2 upper-Roman
    // level with "(" and ")" shows "(I)". A \pntext that already says "7." is kept as written.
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
      {"a", "Beta", 15, false, false, false, false},  {"b", "Alpha", 8, true, true, true, true},
      {"c", "Alpha", 12, false, false, false, false}, {"d", "Beta", 15, false, false, false, false},
      {"e", "Beta", 15, false, false, true, false},   {"f", "Beta", 15, false, false, false, false},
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

TEST(RtfTest, ReaderKeepsRaisedTextCapitalsBackgroundsAndIndents) {
  QTextDocument document;
  // Entry 1 of the colour table is (255, 255, 0) and entry 2 is (0, 128, 0). \fs24 sets 12 points,
  // the size the offsets below are measured against.
  ASSERT_EQ(Read("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;\\red0\\green128\\blue0;}\\fs24 "
                 "H{\\dn4 2}O and E=mc{\\up6 x}.{\\up sq}{\\super\\up6 su}{\\up99 sky}{\\caps loud}{\\scaps quiet}"
                 "{\\highlight1 hi}{\\cb2 cb}{\\chcbpat2\\highlight1 both}{\\highlight0 none}\\par"
                 "\\pard\\li1440\\ri720\\fi-360\\qc indented\\par\\pard flush\\par"
                 "\\li99999999\\fi-99999999 far}",
                 document),
            QString());
  // Every run's letters stay in the text; the offsets, capitals and colours are checked below.
  EXPECT_EQ(document.toPlainText(), QStringLiteral("H2O and E=mcx.sqsuskyloudquiethicbbothnone\nindented\nflush\nfar"));
  const struct {
    const char* word;
    double offset;
    QTextCharFormat::VerticalAlignment vertical;
  } raised[] = {
      {"2", -100.0 * 4 / 24, QTextCharFormat::AlignNormal}, {"x", 100.0 * 6 / 24, QTextCharFormat::AlignNormal},
      {"sq", 100.0 * 6 / 24, QTextCharFormat::AlignNormal}, {"su", 0, QTextCharFormat::AlignSuperScript},
      {"sky", 100, QTextCharFormat::AlignNormal},           {"O", 0, QTextCharFormat::AlignNormal}};
  for (const auto& row : raised) {
    SCOPED_TRACE(row.word);
    const QTextCharFormat format = FormatAt(document, QLatin1String(row.word));
    // EXPECT_DOUBLE_EQ, because -100 × 4 / 24 is not exact in binary.
    EXPECT_DOUBLE_EQ(format.baselineOffset(), row.offset);
    EXPECT_EQ(format.verticalAlignment(), row.vertical);
  }
  EXPECT_EQ(FormatAt(document, QStringLiteral("loud")).fontCapitalization(), QFont::AllUppercase);
  EXPECT_EQ(FormatAt(document, QStringLiteral("quiet")).fontCapitalization(), QFont::SmallCaps);
  EXPECT_EQ(FormatAt(document, QStringLiteral("hi")).background().color(), QColor(255, 255, 0));
  EXPECT_EQ(FormatAt(document, QStringLiteral("cb")).background().color(), QColor(0, 128, 0));
  // With both \chcbpat2 and \highlight1 set, the highlight colour wins.
  EXPECT_EQ(FormatAt(document, QStringLiteral("both")).background().color(), QColor(255, 255, 0));
  // \highlight0 means no highlight, not colour 0 of the table.
  EXPECT_EQ(FormatAt(document, QStringLiteral("none")).background().style(), Qt::NoBrush);
  // At 96 px to an inch of 1440 twips, \li1440 is 96 px, \ri720 is 48 px and \fi-360 is -24 px;
  // \qc gives the centred alignment.
  const QTextBlockFormat indented = document.find(QStringLiteral("indented")).block().blockFormat();
  EXPECT_EQ(indented.leftMargin(), 96);  // twips at 96 dots per inch
  EXPECT_EQ(indented.rightMargin(), 48);
  EXPECT_EQ(indented.textIndent(), -24);
  EXPECT_EQ(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // \pard resets the indents, so "flush" starts at the margin.
  EXPECT_EQ(document.find(QStringLiteral("flush")).block().blockFormat().leftMargin(), 0);
  // Absurd indents are cut to the widest paper, 22 inches.
  const QTextBlockFormat far = document.lastBlock().blockFormat();
  EXPECT_EQ(far.leftMargin(), 22 * 96);
  EXPECT_EQ(far.textIndent(), -22 * 96);
}

// Documents made with LibreOffice 7.4 (fixtures/README.md), read as LibreOffice reads
// them: list numbers, note marks and field results are part of the text, hidden text
// is not.
TEST(RtfTest, LibreOfficeAndAbiwordDocumentsReadAsTheyShowThem) {
  const struct {
    const char* fixture;
    QString text;
  } table[] = {
      {"libreoffice-formatting.rtf",
       QStringLiteral("Plain, bold, italic, underlined and struck.\n"
                      "Red warning on a highlighted word, big and mono.\n"
                      "Water is H2O and E=mc2; CO2 and 103 kept their size.\n"
                      "Seen here, shouting and Small Capitals.\n"
                      "Centred line\n"
                      "Right line\n"
                      "Indented paragraph with a hanging first line that runs long enough to wrap over two "
                      "lines at least.\n"
                      "A tab\there and a break\nthere.\n")},
      {"libreoffice-lists.rtf",
       QStringLiteral("What I carried:\n1.\tA torch\n2.\tA rope\na)\tten feet\nb)\tfrayed\n3.\tA potion\n"
                      "Towers:\nI.\tNorth-west\nII.\tSouth-east\nFoes:\n\u2022\tRats\n\u2022\tThe Dragon\n"
                      "The end.\n")},
      {"libreoffice-notes.rtf", QStringLiteral("The dragon1 sleeps and the rats2 run.\n"
                                               "An endnote herei too.\n"
                                               "See the map of the hall before you go.\n"
                                               "This is page 1 of 2, written by Thorin Oakleaf.\n"
                                               "Written on 3/14/26.\n")},
      {"libreoffice-scripts.rtf",
       QStringLiteral("Latin: \u00c6r\u00f8sk\u00f8bing, caf\u00e9 cr\u00e8me, \u0141\u00f3d\u017a, \u00c6r\u00f8 "
                      "\u2014 \u201cquoted\u201d \u2018single\u2019 \u2026 5 \u20ac.\n"
                      "Greek: \u039f \u03b4\u03c1\u03ac\u03ba\u03bf\u03c2 "
                      "\u03ba\u03bf\u03b9\u03bc\u03ac\u03c4\u03b1\u03b9.\n"
                      "Cyrillic: \u0414\u0440\u0430\u043a\u043e\u043d \u0441\u043f\u0438\u0442 \u0432 "
                      "\u0441\u043e\u043a\u0440\u043e\u0432\u0438\u0449\u043d\u0438\u0446\u0435.\n"
                      "Hebrew: \u05d4\u05d3\u05e8\u05e7\u05d5\u05df \u05d9\u05e9\u05df.\n"
                      "Arabic: \u0627\u0644\u062a\u0646\u064a\u0646 \u0646\u0627\u0626\u0645.\n"
                      "Chinese: \u9f99\u5728\u7761\u89c9\u3002 Japanese: \u30c9\u30e9\u30b4\u30f3\u306f\u7720"
                      "\u3063\u3066\u3044\u308b\u3002 Korean: \uc6a9\uc774 \uc794\ub2e4.\n"
                      "Symbols: \u00bd \u2264 \u221e \u2192 \u2660 \u2713 and an emoji \U0001F409.\n")},
      {"abiword-lists.rtf",
       QStringLiteral("Gear:\n1.\tFirst\n2.\tSecond\n\u2022\tRope\n\u2022\tTorch\nSee the hall now, H2O.\n\n\n\n")},
  };
  // Each fixture is compared as plain text, with paragraph and line breaks both as \n.
  for (const auto& row : table) {
    SCOPED_TRACE(row.fixture);
    QTextDocument document;
    ASSERT_EQ(Read(Fixture(row.fixture), document), QString());
    EXPECT_EQ(document.toPlainText(), row.text);
  }

  QTextDocument document;
  ASSERT_EQ(Read(Fixture("libreoffice-formatting.rtf"), document), QString());
  EXPECT_EQ(FormatAt(document, QStringLiteral("bold")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(document, QStringLiteral("struck")).fontStrikeOut());
  EXPECT_EQ(FormatAt(document, QStringLiteral("Red")).foreground().color(), QColor(0xc0, 0, 0));
  EXPECT_EQ(FormatAt(document, QStringLiteral("highlighted")).background().color(), QColor(0xff, 0xff, 0));
  EXPECT_EQ(FormatAt(document, QStringLiteral("big")).fontPointSize(), 18);
  EXPECT_EQ(Family(FormatAt(document, QStringLiteral("mono"))), QStringLiteral("Liberation Mono"));
  // The "2" of "H2O" reads as subscript alignment, while the "2" of "CO2 and" and the "3" of "103
  // kept" come back as negative and positive baseline offsets.
  EXPECT_EQ(FormatAt(document, QStringLiteral("2O")).verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_LT(FormatAt(document, QStringLiteral("2 and")).baselineOffset(), 0);
  EXPECT_GT(FormatAt(document, QStringLiteral("3 kept")).baselineOffset(), 0);
  EXPECT_EQ(FormatAt(document, QStringLiteral("shouting")).fontCapitalization(), QFont::AllUppercase);
  EXPECT_EQ(FormatAt(document, QStringLiteral("Small")).fontCapitalization(), QFont::SmallCaps);
  EXPECT_EQ(AlignmentAt(document, QStringLiteral("Centred")), Qt::AlignHCenter);
  const QTextBlockFormat indented = document.find(QStringLiteral("Indented")).block().blockFormat();
  // The same inch, half inch and quarter inch as in the hand-written test: 96, 48 and -24 px.
  EXPECT_EQ(indented.leftMargin(), 96);
  EXPECT_EQ(indented.rightMargin(), 48);
  EXPECT_EQ(indented.textIndent(), -24);

  // The notes fixture is read into the same document for the two checks on note marks and field
  // results.
  ASSERT_EQ(Read(Fixture("libreoffice-notes.rtf"), document), QString());
  // The note mark "1" after "dragon" is superscript.
  EXPECT_EQ(FormatAt(document, QStringLiteral("1 sleeps")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_TRUE(FormatAt(document, QStringLiteral("map")).fontUnderline());
}

// Each paragraph as "text @ left indent, first-line indent" in pixels; a last empty
// paragraph is left out.
QStringList Paragraphs(const QTextDocument& document) {
  QStringList paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat format = block.blockFormat();
    // arg(double) prints whole numbers without a decimal point, so a 48-pixel margin shows as "48"
    // and no indent as "0".
    paragraphs.append(
        QStringLiteral("%1 @ %2, %3").arg(block.text()).arg(format.leftMargin()).arg(format.textIndent()));
  }
  // The empty paragraph that a closing \par leaves is dropped, so rows need not list it.
  if (document.lastBlock().text().isEmpty()) paragraphs.removeLast();
  return paragraphs;
}

// Lists as word processors write them today: a list table whose levels give the number's
// format, text, start and indents, and paragraphs that name their list (\ls) and level
// (\ilvl). The file's own \listtext is only what it wrote for readers without lists.
const char kListTable[] =
    "{\\fonttbl{\\f0 Serif;}{\\f1\\fcharset2 Symbol;}{\\f2 Wingdings;}}"
    "{\\*\\listtable"
    // 1: "1." with "1.1." under it; the second level is indented further.
    "{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}"
    "\\fi-360\\li1440}\\listid1}"
    // 2: bullets, round then hollow, followed by a blank instead of a tab.
    "{\\list\\listtemplateid2{\\listlevel\\levelnfc23\\levelfollow1{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc23\\levelfollow1{\\leveltext\\'01\\u9702 ?;}{\\levelnumbers;}"
    "\\fi-360\\li1440}\\listid2}"
    // 3: a list of its own, lower-case letters from c, then Roman numbers "(i)".
    "{\\list\\listtemplateid3{\\listlevel\\levelnfc4\\levelstartat3{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}"
    "\\fi-360\\li720}{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}"
    "\\fi-360\\li1440}\\listid3}"
    // 4: bullets from the symbol fonts, as the byte in Symbol and as U+F0A7 in Wingdings.
    "{\\list\\listtemplateid4{\\listlevel\\levelnfc23{\\leveltext\\'01\\'b7;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
    "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3929 ?;}{\\levelnumbers;}\\f2\\fi-360\\li1440}\\listid4}"
    // 5: "Sect I", then legal numbers under it: "Sect 1.01", "1.1.i".
    "{\\list\\listtemplateid5{\\listlevel\\levelnfc1{\\leveltext\\'06Sect \\'00;}{\\levelnumbers\\'06;}}"
    "{\\listlevel\\levelnfc22\\levellegal{\\leveltext\\'08Sect \\'00.\\'01;}{\\levelnumbers\\'06\\'08;}}"
    "{\\listlevel\\levelnfc2\\levellegal{\\leveltext\\'05\\'00.\\'01.\\'02;}{\\levelnumbers\\'01\\'03\\'05;}}"
    "\\listid5}}"
    "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid2\\listoverridecount0\\ls2}{\\listoverride\\listid3\\listoverridecount0\\ls3}"
    "{\\listoverride\\listid4\\listoverridecount0\\ls4}"
    // 5: list 1 again, counting on its own; 6: list 1 again, started at 5.
    "{\\listoverride\\listid1\\listoverridecount0\\ls5}"
    "{\\listoverride\\listid1\\listoverridecount1{\\lfolevel\\listoverridestartat\\levelstartat5}\\ls6}"
    // 7: list 1 again, its second level started again; 8: list 5.
    "{\\listoverride\\listid1\\listoverridecount2{\\lfolevel}{\\lfolevel\\listoverridestartat\\levelstartat1}\\ls7}"
    "{\\listoverride\\listid5\\listoverridecount0\\ls8}}\n";

// Indents come from the list level: \li720 is 48 px and \fi-360 is -24 px, and the second levels'
// \li1440 is 96 px. A paragraph's own \li300\fi-150 gives 20 and -10 px instead, while \fi0 alone
// keeps the level's left indent and zeroes the first line. Lists 5 and 8 have levels without
// indents, so their items show 0, 0.
TEST(RtfTest, ListsAreNumberedAsWordProcessorsNumberThem) {
  // List 2's \levelfollow1 puts a blank after the bullet instead of a tab. Override 5 counts on
  // its own from 1 although it uses list 1, and override 6 starts at 5. Override 7 starts level 1
  // again, but its level-0 number is the current one of override 1, giving "2.1.". With
  // \levellegal the levels above show in Arabic figures.
  const struct {
    // In the text-box row, the box's paragraphs get neither a number nor the item's indents. The
    // item's text after the box continues as a paragraph at the item's left indent with no
    // first-line indent, and the next item takes the next number.
    const char* what;
    // \listtext is ignored where the list table knows the list. With the unknown \ls99, the
    // written "7." is shown and no indent applies.
    QByteArray rtf;  // after the list table
    // In the \pn rows, closing the group around "One" and "Two" ends their numbering, and the next
    // \pn starts again from 1. A level-2 counter starts again under each new level-1 item. An item
    // whose \pntext writes its number still counts, and a \'b7 bullet in the Symbol font shows as
    // U+2022.
    QStringList paragraphs;
  } table[] = {
      {"a numbered list with a second level, and another list after it",
       "\\pard\\ls1\\ilvl0 Find the key\\par\\pard\\ls1\\ilvl0 Turn it thrice\\par\\pard\\ls1\\ilvl1 left\\par"
       "\\pard\\ls1\\ilvl1 right\\par\\pard\\ls1\\ilvl0 Pull\\par\\pard\\ls1\\ilvl1 again\\par"
       "\\pard\\ls3\\ilvl0 alpha\\par\\pard\\ls3\\ilvl1 one\\par\\pard\\ls3\\ilvl0 beta",
       {"1.\tFind the key @ 48, -24", "2.\tTurn it thrice @ 48, -24", "2.1.\tleft @ 96, -24", "2.2.\tright @ 96, -24",
        "3.\tPull @ 48, -24", "3.1.\tagain @ 96, -24", "c)\talpha @ 48, -24", "(i)\tone @ 96, -24",
        "d)\tbeta @ 48, -24"}},
      {"two levels of bullets",
       "\\pard\\ls2 Rope\\par\\pard\\ls2\\ilvl1 frayed\\par\\pard\\ls2\\ilvl0 Torch",
       {"\u2022 Rope @ 48, -24", "\u25e6 frayed @ 96, -24", "\u2022 Torch @ 48, -24"}},
      {"bullets in symbol fonts",
       "\\pard\\ls4 Symbol\\par\\pard\\ls4\\ilvl1 Wingdings",
       {"\u2022\tSymbol @ 48, -24", "\u25aa\tWingdings @ 96, -24"}},
      {"each override of a list counting on its own, one of them from 5",
       "\\pard\\ls1 one\\par\\pard Between\\par\\pard\\ls5 other\\par\\pard\\ls1 two\\par"
       "\\pard\\ls6 five\\par\\ls6 six",
       {"1.\tone @ 48, -24", "Between @ 0, 0", "1.\tother @ 48, -24", "2.\ttwo @ 48, -24", "5.\tfive @ 48, -24",
        "6.\tsix @ 48, -24"}},
      {"the paragraph's own indents win over the level's; an empty item shows its number",
       "\\pard\\ls1\\li300\\fi-150 own\\par\\pard\\ls1\\par\\pard\\ls1\\fi0 first",
       {"1.\town @ 20, -10", "2.\t @ 48, -24", "3.\tfirst @ 48, 0"}},
      {"a level's number takes the current numbers of the levels above, from another override too",
       "\\pard\\ls1 One\\par\\pard\\ls1 Two\\par\\pard\\ls7\\ilvl1 under two\\par\\pard\\ls7\\ilvl1 again",
       {"1.\tOne @ 48, -24", "2.\tTwo @ 48, -24", "2.1.\tunder two @ 96, -24", "2.2.\tagain @ 96, -24"}},
      {"legal numbering writes the levels above in Arabic figures, the level's own in its format",
       "\\pard\\ls8 Intro\\par\\pard\\ls8\\ilvl1 Scope\\par\\pard\\ls8\\ilvl2 note",
       {"Sect I\tIntro @ 0, 0", "Sect 1.01\tScope @ 0, 0", "1.1.i\tnote @ 0, 0"}},
      {"text boxes in list items: the box's paragraphs are no items, the rest of the item has no number of its own",
       "\\pard\\ls1 First {\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt Box text\\par}}}continues\\par"
       "\\pard\\ls1 Second{\\shp{\\*\\shpinst{\\shptxt\\pard Boxed\\par}}} goes on\\par"
       "\\pard\\ls1 Third{\\shp{\\*\\shpinst{\\shptxt\\pard Last}}}\\par\\pard\\ls1 Fourth",
       {"1.\tFirst  @ 48, -24", "Box text @ 0, 0", "continues @ 48, 0", "2.\tSecond @ 48, -24", "Boxed @ 0, 0",
        " goes on @ 48, 0", "3.\tThird @ 48, -24", "Last @ 0, 0", "4.\tFourth @ 48, -24"}},
      {"the number from the list table, not the one the file wrote",
       "\\pard{\\listtext 7.\\tab}\\ls1 table\\par\\pard{\\listtext 7.\\tab}\\ls99 unknown list",
       {"1.\ttable @ 48, -24", "7.\tunknown list @ 0, 0"}},
      // Old-style numbering (\pn): it belongs to the paragraphs that carry it, and each
      // outline level counts on its own, from the start again under a new item above.
      {"\\pn in a group of its own",
       "{\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}One\\par Two\\par}Not a list item.\\par"
       "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}Three\\par\\pard Plain",
       {"1.\tOne @ 0, 0", "2.\tTwo @ 0, 0", "Not a list item. @ 0, 0", "1.\tThree @ 0, 0", "Plain @ 0, 0"}},
      {"\\pnlvl1 and \\pnlvl2",
       "\\pard{\\*\\pn\\pnlvl1\\pndec{\\pntxta .}}One\\par"
       "\\pard{\\*\\pn\\pnlvl2\\pnlcltr{\\pntxta )}}inner a\\par inner b\\par"
       "\\pard{\\*\\pn\\pnlvl1\\pndec{\\pntxta .}}Two\\par"
       "\\pard{\\*\\pn\\pnlvl2\\pnlcltr{\\pntxta )}}inner again",
       {"1.\tOne @ 0, 0", "a)\tinner a @ 0, 0", "b)\tinner b @ 0, 0", "2.\tTwo @ 0, 0", "a)\tinner again @ 0, 0"}},
      {"an item whose number is written counts too; a bullet written in Symbol is a bullet",
       "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}One\\par Two\\par Three\\par"
       "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}Dot\\par Dash",
       {"1.\tOne @ 0, 0", "2.\tTwo @ 0, 0", "3.\tThree @ 0, 0", "\u2022\tDot @ 0, 0", "\u2022\tDash @ 0, 0"}},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    QTextDocument document;
    // Each row's RTF follows the shared list table inside one document opened with \deff0, so font
    // 0 is the default.
    ASSERT_EQ(Read("{\\rtf1\\ansi\\deff0" + QByteArray(kListTable) + row.rtf + "}", document), QString());
    EXPECT_EQ(Paragraphs(document), row.paragraphs);
  }
}

TEST(RtfTest, FieldsWithoutAResultShowWhatWordProcessorsShow) {
  // MACROBUTTON shows the words after the macro's name with their blanks kept, as in "[Click
  // here]", or nothing when there are none; \b before "Start" is a control word, not text.
  const struct {
    const char* rtf;
    // Where a field has a result, the result is shown instead, even an empty one after HYPERLINK.
    // A field inside a result follows its own rule, and a field inside \v text stays hidden.
    QString text;
  } table[] = {
      // The display text of a macro button, with or without an empty result.
      {"{\\rtf1 Press {\\field{\\*\\fldinst {MACROBUTTON NoMacro [Click  here]}}{\\fldrslt }} now.}",
       QStringLiteral("Press [Click  here] now.")},
      {"{\\rtf1 {\\field{\\*\\fldinst MACROBUTTON Go \\b Start}} {\\field{\\*\\fldinst MACROBUTTON}}.}",
       QStringLiteral("Start .")},
      // Ruby as Japanese documents write it: the base text, without the ruby above it.
      {"{\\rtf1\\ansi\\ansicpg932 {\\field{\\*\\fldinst EQ \\\\* jc2 \\\\* \"Font:MS Mincho\" \\\\* hps10 "
       "\\\\o\\\\ad(\\\\s\\\\up 9(\\'82\\'a9\\'82\\'f1\\'82\\'b6),\\'8a\\'bf\\'8e\\'9a)}{\\fldrslt }}\\u12290?}",
       QStringLiteral("\u6f22\u5b57\u3002")},
      {"{\\rtf1 {\\field{\\*\\fldinst EQ \\\\o\\\\ac(\\\\s\\\\up 8(\\u12425?\\u12356?),\\u38647?)}}}",
       QStringLiteral("\u96f7")},
      // Other formulas as text.
      {"{\\rtf1 {\\field{\\*\\fldinst EQ \\\\f(1,2)}}, {\\field{\\*\\fldinst EQ \\\\b\\\\bc\\\\[(x\\\\,y)}}, "
       "{\\field{\\*\\fldinst EQ \\\\r(3,8)}}, {\\field{\\*\\fldinst EQ \\\\l(a,b)}}, "
       "{\\field{\\*\\fldinst EQ \\\\o(=,/)}}}",
       QStringLiteral("1/2, [x,y], 3\u221a8, a,b, =/")},
      {"{\\rtf1 {\\field{\\*\\fldinst EQ \\\\o(\\\\s\\\\up(\\\\s\\\\up(a)),b\\\\,c)}}.}", QStringLiteral("b,c.")},
      // A result is shown whenever there is one; other fields without one show nothing.
      {"{\\rtf1 {\\field{\\*\\fldinst MACROBUTTON X shown}{\\fldrslt result}}, "
       "{\\field{\\*\\fldinst EQ \\\\f(1,2)}{\\fldrslt \\u189?}}, "
       "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt }}.}",
       QStringLiteral("result, \u00bd, .")},
      // A field inside the result of another.
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt see {\\field{\\*\\fldinst MACROBUTTON M inner}}}}}",
       QStringLiteral("see inner")},
      // Hidden, it stays hidden.
      {"{\\rtf1 a{\\v{\\field{\\*\\fldinst MACROBUTTON M hidden}}}b}", QStringLiteral("ab")},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.rtf);
    QTextDocument document;
    ASSERT_EQ(Read(QByteArray(row.rtf), document), QString());
    EXPECT_EQ(document.toRawText(), row.text);
  }
}

// Text boxes in shapes and drawing objects show their text as paragraphs of their own,
// where the shape is anchored; a shape's result for readers without shapes (\shprslt)
// is not shown again.
TEST(RtfTest, TextBoxesAndDrawingObjectsShowTheirText) {
  // Text in \shptxt, or in a drawing object's \dptxbxtext, becomes paragraphs placed after the
  // anchor's text, with a break on each side. The \shprslt copy is then not shown, and a
  // picture-only shape adds nothing. A shape known only by its \shprslt shows the text found
  // there, and a group of shapes shows each shape's text once.
  const struct {
    const char* what;
    const char* rtf;
    QString text;
  } table[] = {
      {"a text box in a shape",
       "{\\rtf1 Before.\\par Anchor {\\shp{\\*\\shpinst\\shpleft0\\shptop0{\\sp{\\sn shapeType}{\\sv 202}}"
       "{\\shptxt \\pard\\qc\\b Heading\\par\\pard\\plain A paragraph in the box.}}"
       "{\\shprslt{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext\\pard Heading\\par}}}}after.}",
       QStringLiteral("Before.\u2029Anchor \u2029Heading\u2029A paragraph in the box.\u2029after.")},
      {"a drawing object",
       "{\\rtf1 Old {\\*\\do\\dobxcolumn\\dobypara\\dptxbx\\dptxlrtb{\\dptxbxtext\\pard Drawn text\\par}\\dpx0}tail.}",
       QStringLiteral("Old \u2029Drawn text\u2029tail.")},
      {"a shape with a picture only",
       "{\\rtf1 Pic {\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 89}}}}{\\shprslt{\\pict\\pngblip "
       "89}}}end.}",
       QStringLiteral("Pic end.")},
      {"a shape known by its result only", "{\\rtf1 {\\shp{\\shprslt{\\*\\do\\dptxbx{\\dptxbxtext Only here}}}}x}",
       QStringLiteral("Only here\u2029x")},
      {"shapes in a group of shapes",
       "{\\rtf1 {\\shpgrp{\\*\\shpinst{\\shp{\\*\\shpinst{\\shptxt one}}{\\shprslt no}}"
       "{\\shp{\\*\\shpinst{\\shptxt two}}}}{\\shprslt no}}z}",
       QStringLiteral("one\u2029two\u2029z")},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    QTextDocument document;
    ASSERT_EQ(Read(QByteArray(row.rtf), document), QString());
    EXPECT_EQ(document.toRawText(), row.text);
  }
  QTextDocument document;
  // The first row again, for its formats: the box's centred, bold heading must not leave "after"
  // centred or bold.
  ASSERT_EQ(Read(QByteArray(table[0].rtf), document), QString());
  EXPECT_EQ(AlignmentAt(document, QStringLiteral("Heading")), Qt::AlignHCenter);
  EXPECT_EQ(FormatAt(document, QStringLiteral("Heading")).fontWeight(), QFont::Bold);
  EXPECT_EQ(AlignmentAt(document, QStringLiteral("after")), Qt::AlignLeft);
  EXPECT_EQ(FormatAt(document, QStringLiteral("after")).fontWeight(), QFont::Normal);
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
  // Paragraph separators written as text count as much as \par does.
  QByteArray tooManySeparators = "{\\rtf1\\ansicpg65001 ";
  // Each separator is written as raw UTF-8 bytes under code page 65001, kMaxParagraphs + 1 of
  // them.
  for (qsizetype i = 0; i <= kMaxParagraphs; ++i) tooManySeparators += "\xe2\x80\xa9";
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
      {"too many paragraphs", tooManyParagraphs, "The file holds too many paragraphs to show (more than 100,000)."},
      {"too many separators", tooManySeparators, "The file holds too many paragraphs to show (more than 100,000)."},
      // Neither Qt nor ICU reads Mac Japanese: its bytes are not shown as Latin-1.
      {"Mac Japanese", "{\\rtf1\\mac\\ansicpg10001 Kanji: \\'8a\\'bf\\'8e\\'9a}",
       "The file's text is in a character set this program cannot read: code page 10001 (x-mac-japanese)."},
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

// Formats are what cost the document memory and the viewer time, more than the text:
// a file of runs each in a format of its own once took seconds and a gigabyte. Past the
// reader's limits the formatting is dropped and the text is always kept.
TEST(RtfTest, TheDocumentKeepsBoundedFormattingAndAllTheText) {
  // Counts the fragments over all paragraphs, one for each change of format.
  const auto runs = [](const QTextDocument& document) {
    qsizetype count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) ++count;
    }
    return count;
  };
  const auto charFormats = [](const QTextDocument& document) {
    // Each format found is mapped to its index among the document's formats, so runs sharing a
    // format count once.
    QSet<int> formats;
    ForEachFormat(document,
                  [&](const QTextCharFormat& format) { formats.insert(document.allFormats().indexOf(format)); });
    return formats.size();
  };

  // Each letter in a size of its own: the first kMaxCharFormats keep theirs, the rest go
  // on in the last size kept.
  {
    const int letters = kMaxCharFormats + 500;
    QByteArray rtf = "{\\rtf1 ";
    // Letter i is set in \fs(i + 2), that is (i + 2) / 2 points, from 1 point up.
    for (int i = 0; i < letters; ++i) rtf += "{\\fs" + QByteArray::number(i + 2) + " x}";
    rtf += '}';
    QTextDocument document;
    ASSERT_EQ(Read(rtf, document), QString());
    EXPECT_EQ(document.toPlainText(), QString(letters, QLatin1Char('x')));
    EXPECT_LE(charFormats(document), kMaxCharFormats + 1);
    QTextCursor cursor(&document);
    for (const int at : {1, 100, kMaxCharFormats - 1}) {
      cursor.setPosition(at);
      // At position at the cursor reads letter at - 1, sized (at - 1 + 2) / 2: position 100 reads
      // letter 99 at 50.5 points.
      EXPECT_EQ(cursor.charFormat().fontPointSize(), (at - 1 + 2) / 2.0) << at;
    }
    cursor.setPosition(letters);
    // The last letter shows the size of letter kMaxCharFormats - 1, the last one given its own
    // format.
    EXPECT_EQ(cursor.charFormat().fontPointSize(), (kMaxCharFormats - 1 + 2) / 2.0);
  }
  // Two formats by turns: at most kMaxRuns changes of format are kept.
  {
    QByteArray rtf = "{\\rtf1 ";
    // kMaxRuns / 2 + 1000 pairs give about 2000 more changes of format than the limit.
    for (qsizetype i = 0; i < kMaxRuns / 2 + 1000; ++i) rtf += "\\b a\\b0 b";
    rtf += '}';
    QTextDocument document;
    ASSERT_EQ(Read(rtf, document), QString());
    // Two letters per pair, plus the final separator that characterCount includes.
    EXPECT_EQ(document.characterCount(), 2 * (kMaxRuns / 2 + 1000) + 1);
    EXPECT_LE(runs(document), kMaxRuns + 1);
    EXPECT_EQ(FormatAt(document, QStringLiteral("ab")).fontWeight(), QFont::Bold);
    // The text still starts bold.
    EXPECT_EQ(document.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
  }
  // Runs in fonts of their own: at most kMaxFontFamilies families; text in the others is
  // in the default font.
  {
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    // kMaxFontFamilies + 10 fonts in the table, each then used for one letter.
    for (qsizetype i = 0; i < kMaxFontFamilies + 10; ++i) {
      rtf += "{\\f" + QByteArray::number(i) + " Font " + QByteArray::number(i) + ";}";
    }
    rtf += "}";
    for (qsizetype i = 0; i < kMaxFontFamilies + 10; ++i) rtf += "{\\f" + QByteArray::number(i) + " y}";
    rtf += '}';
    QTextDocument document;
    ASSERT_EQ(Read(rtf, document), QString());
    EXPECT_EQ(document.toPlainText(), QString(kMaxFontFamilies + 10, QLatin1Char('y')));
    QSet<QString> families;
    ForEachFormat(document, [&](const QTextCharFormat& format) { families.insert(Family(format)); });
    // Runs past the limit name no family and show the default font. Dropping the empty name leaves
    // just the families kept.
    families.remove(QString());
    EXPECT_EQ(families.size(), kMaxFontFamilies);
    // The first font in the table is among those kept.
    EXPECT_TRUE(families.contains(QStringLiteral("Font 0")));
  }
  // Paragraphs with indents of their own: at most kMaxParagraphFormats sets of them.
  {
    QByteArray rtf = "{\\rtf1 ";
    // At 15 twips to a pixel, \li of 15 × (i + 1) twips is i + 1 px, so paragraph n has a left
    // margin of n + 1 while formats last.
    for (int i = 0; i < kMaxParagraphFormats + 10; ++i)
      rtf += "\\pard\\li" + QByteArray::number(15 * (i + 1)) + " p\\par";
    rtf += '}';
    QTextDocument document;
    ASSERT_EQ(Read(rtf, document), QString());
    // One paragraph per \par, plus the empty one after the last.
    EXPECT_EQ(document.blockCount(), kMaxParagraphFormats + 11);
    QSet<int> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      formats.insert(block.blockFormatIndex());
    }
    EXPECT_LE(formats.size(), kMaxParagraphFormats + 1);
    // Paragraph kMaxParagraphFormats - 2 still has its own indent: 15 × (kMaxParagraphFormats - 1)
    // twips, which is kMaxParagraphFormats - 1 px.
    EXPECT_EQ(document.findBlockByNumber(kMaxParagraphFormats - 2).blockFormat().leftMargin(),
              kMaxParagraphFormats - 1);
    // Past the limit, a paragraph takes an indent already kept, the same as paragraph
    // kMaxParagraphFormats - 1.
    EXPECT_EQ(document.findBlockByNumber(kMaxParagraphFormats + 5).blockFormat().leftMargin(),
              document.findBlockByNumber(kMaxParagraphFormats - 1).blockFormat().leftMargin());
  }
}

// Laid out at word boundaries, a paragraph of a million characters without a blank
// took minutes; such a document wraps anywhere instead.
TEST(RtfTest, ARunTooLongForWordWrappingWrapsAnywhere) {
  // 2000 letters, the longest stretch without a break in the first row.
  const QByteArray word(2000, 'a');
  const struct {
    QByteArray rtf;
    QTextOption::WrapMode mode;
  } table[] = {
      {"{\\rtf1 " + word + " " + word + "-" + word + "\\tab " + word + "\\par " + word + "}",
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"{\\rtf1 " + word + "a}", QTextOption::WrapAnywhere},
      {"{\\rtf1 " + word + "{\\b a}}", QTextOption::WrapAnywhere},
  };
  for (const auto& row : table) {
    QTextDocument document;
    ASSERT_EQ(Read(row.rtf, document), QString());
    // The first row breaks its words at a blank, a hyphen, a tab and a paragraph, each stretch
    // 2000 letters long, and keeps word wrapping. 2001 letters without a break switch the document
    // to wrapping anywhere, also when the last letter is a bold run of its own, so the count runs
    // across changes of format.
    EXPECT_EQ(document.defaultTextOption().wrapMode(), row.mode);
  }
}

// U+FDD0 and U+FDD1 once each became a paragraph of the document, past the paragraph
// limit: a file full of them stays one paragraph.
TEST(RtfTest, TheDocumentsOwnMarksStayOneParagraph) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg65001 ";
  for (int i = 0; i < 150'000; ++i) rtf += i % 2 ? "\\u64976?" : "\xef\xb7\x91";
  rtf += '}';
  QTextDocument document;
  ASSERT_EQ(Read(rtf, document), QString());
  EXPECT_EQ(document.blockCount(), 1);
  // 150,000 replacement characters plus the final separator that characterCount includes.
  EXPECT_EQ(document.characterCount(), 150'001);
  EXPECT_EQ(document.toRawText().count(QChar(QChar::ReplacementCharacter)), 150'000);
}

// Inputs the fuzzer once broke the reader with (fixtures/fuzz): each is read without a
// crash, and what is accepted reads the same once written again by us.
TEST(RtfTest, FuzzerFindsStayFixed) {
  const QDir dir(QDir(qlm::test::RtfFixturesFolder()).filePath(QStringLiteral("fuzz")));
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
    // An accepted input must also stay within the reader's paragraph and character limits.
    EXPECT_LE(document.blockCount(), kMaxParagraphs + 1);
    EXPECT_LE(document.characterCount(), kMaxOutputChars + 1);
    QTextDocument again;
    // Write's output for any accepted document must itself be accepted and read back to the same
    // raw text.
    EXPECT_EQ(Read(Write(document), again), QString());
    EXPECT_EQ(again.toRawText(), document.toRawText());
  }
}

}  // namespace
}  // namespace qlm::rtf
