/*
 * Tests HighScoreFile, which keeps the best name and its gold as two scrambled lines, each ending
 * in CRLF, under a 15-byte key. CreateDefault writes the default entry only when no file exists.
 * Write replaces the whole file, and Read never changes it. A damaged file reads as the default
 * entry or keeps what can be parsed. Other tests cover failed writes, the choice of folder in
 * DefaultPath and the fallback to BuiltInKey when a key has the wrong length.
 */
#include "game/Places.h"
#include "game/Scrambler.h"
#include "records/HighScore.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qlm {
namespace {

// Fifteen bytes, the length BuiltInKey has. A key of another length is replaced by the built-in
// one (see the last test).
const QByteArray kKey = QByteArrayLiteral("ABCDEFGHIJKLMNO");

class HighScoreTest : public ::testing::Test {
 protected:
  QString path() const { return dir.filePath(QStringLiteral("qlm.ini")); }
  void WriteRaw(const QByteArray& bytes) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray ReadRaw() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  // dir is declared before file, so it exists before path() is called here.
  HighScoreFile file{path(), kKey};
};

TEST_F(HighScoreTest, AFirstStartWritesTheDefaultEntry) {
  ASSERT_TRUE(file.CreateDefault());
  // Each line is scrambled on its own, and CRLF follows the last line too.
  EXPECT_EQ(ReadRaw(), Scramble("Unknown Adventurer", kKey) + "\r\n" + Scramble("0", kKey) + "\r\n");
  const HighScoreReading reading = file.Read();
  EXPECT_EQ(reading.Name, QStringLiteral("Unknown Adventurer"));
  EXPECT_EQ(reading.BestGold, 0);
  EXPECT_EQ(reading.Summary, QStringLiteral("Best till now: Unknown Adventurer, 0 GP"));
}

TEST_F(HighScoreTest, AnExistingFileIsLeftByteForByte) {
  // The file has control bytes and a third line, so leaving it unchanged shows that CreateDefault
  // doesn't read or rewrite a file that already exists.
  const QByteArray odd = "whatever a player left here\r\n\x01\x02\r\nthird\r\n";
  WriteRaw(odd);
  ASSERT_TRUE(file.CreateDefault());
  EXPECT_EQ(ReadRaw(), odd);
}

TEST_F(HighScoreTest, ANewHighScoreReadsBackGrouped) {
  ASSERT_TRUE(file.Write(QStringLiteral("Brisk Wanda"), 2500));
  EXPECT_EQ(ReadRaw(), Scramble("Brisk Wanda", kKey) + "\r\n" + Scramble("2500", kKey) + "\r\n");
  const HighScoreReading reading = file.Read();
  EXPECT_EQ(reading.BestGold, 2500);
  // The gold is shown with thousands separators.
  EXPECT_EQ(reading.Summary, QStringLiteral("Best till now: Brisk Wanda, 2,500 GP"));
  // Rewriting replaces the file as a whole.
  ASSERT_TRUE(file.Write(QStringLiteral("Al"), 40000));
  EXPECT_EQ(file.Read().Summary, QStringLiteral("Best till now: Al, 40,000 GP"));
  EXPECT_EQ(file.Read().BestGold, 40000) << "scores above 32,767 are kept";
}

TEST_F(HighScoreTest, NamesOutsideTheSingleByteCharactersSurvive) {
  // These names are outside Latin-1, plus an empty name, so Write must store them in a form that
  // keeps every character.
  for (const QString& name :
       {QStringLiteral("Ærøskøbing Ølsen"), QStringLiteral("Дракон"), QStringLiteral("勇者 🐉"), QString()}) {
    ASSERT_TRUE(file.Write(name, 10));
    EXPECT_EQ(file.Read().Name, name);
  }
}

TEST_F(HighScoreTest, ASingleByteFileFromElsewhereReadsAsLatin1) {
  // The name is a single byte per character, which Read takes as Latin-1: 0xF8 becomes ø.
  WriteRaw(Scramble(QByteArray("S\xf8ren"), kKey) + "\r\n" + Scramble("77", kKey) + "\r\n");
  const HighScoreReading reading = file.Read();
  EXPECT_EQ(reading.Name, QStringLiteral("Søren"));
  EXPECT_EQ(reading.BestGold, 77);
}

TEST_F(HighScoreTest, DamagedFilesReadAsTheDefaultEntryOrTheirLeadingNumber) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool exists;
    QString summary;
  };
  const QByteArray name = Scramble("Hal", kKey);
  // In these cases the gold is read from its leading digits, and text that isn't a number gives 0.
  // A value that is too big is capped at 2,147,483,647. A missing final CRLF or bare line feeds
  // are accepted. A negative score, a control character, a name longer than 200 characters or
  // fewer than two lines all give the default entry.
  const Case cases[] = {
      {"missing", {}, false, "Best till now: Unknown Adventurer, 0 GP"},
      {"empty", "", true, "Best till now: Unknown Adventurer, 0 GP"},
      {"one line", name + "\r\n", true, "Best till now: Unknown Adventurer, 0 GP"},
      {"no final line end", name + "\r\n" + Scramble("12", kKey), true, "Best till now: Hal, 12 GP"},
      {"plain line feeds", name + "\n" + Scramble("12", kKey) + "\n", true, "Best till now: Hal, 12 GP"},
      {"gold not a number", name + "\r\n" + Scramble("lots", kKey) + "\r\n", true, "Best till now: Hal, 0 GP"},
      {"gold with a tail", name + "\r\n" + Scramble("27 coins", kKey) + "\r\n", true, "Best till now: Hal, 27 GP"},
      {"gold far too big", name + "\r\n" + Scramble("99999999999999", kKey) + "\r\n", true,
       "Best till now: Hal, 2,147,483,647 GP"},
      {"random bytes", QByteArray::fromHex("8f03e1c27a00ff9d41b6") + "\r\n" + QByteArray::fromHex("f3c2") + "\r\n",
       true, "Best till now: Unknown Adventurer, 0 GP"},
      {"a negative score", name + "\r\n" + Scramble("-500", kKey) + "\r\n", true,
       "Best till now: Unknown Adventurer, 0 GP"},
      {"a control character", Scramble("Ha\x7fl", kKey) + "\r\n" + Scramble("12", kKey) + "\r\n", true,
       "Best till now: Unknown Adventurer, 0 GP"},
      {"a name too long to show", Scramble(QByteArray(201, 'a'), kKey) + "\r\n" + Scramble("12", kKey) + "\r\n", true,
       "Best till now: Unknown Adventurer, 0 GP"},
      {"a long name still shown", Scramble(QByteArray(200, 'a'), kKey) + "\r\n" + Scramble("12", kKey) + "\r\n", true,
       "Best till now: " + QString(200, 'a') + ", 12 GP"},
      {"a name edited by hand", Scramble("Zoë the Bold", kKey) + "\r\n" + Scramble("12", kKey) + "\r\n", true,
       "Best till now: Zoë the Bold, 12 GP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old file is removed first, so the "missing" case really has no file.
    QFile::remove(path());
    if (c.exists) WriteRaw(c.bytes);
    EXPECT_EQ(file.Read().Summary, c.summary);
    if (c.exists) {
      EXPECT_EQ(ReadRaw(), c.bytes) << "reading leaves the file as it was";
    }
  }
}

TEST_F(HighScoreTest, AFileThatCannotBeWrittenSaysWhyAndKeepsTheOldOne) {
  ASSERT_TRUE(file.Write(QStringLiteral("Keeper"), 5));
  QFile blocker(dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A regular file named "plain" stands where this path needs a folder, so neither Write nor
  // CreateDefault can create the file.
  HighScoreFile nowhere(dir.filePath(QStringLiteral("plain/qlm.ini")), kKey);
  QString error;
  EXPECT_FALSE(nowhere.Write(QStringLiteral("Lost"), 9, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(nowhere.CreateDefault(&error));
  // The first file is separate from the failed one and must still hold "Keeper".
  EXPECT_EQ(file.Read().Name, QStringLiteral("Keeper"));
}

TEST_F(HighScoreTest, TheFileLivesBesideTheProgramWhenThatFolderIsWritable) {
  const QString portable = dir.filePath(QStringLiteral("portable"));
  ASSERT_TRUE(QDir().mkpath(portable));
  // A writable program folder holds the file itself.
  EXPECT_EQ(HighScoreFile::DefaultPath(portable), portable + QStringLiteral("/qlm.ini"));
  // A read-only program folder: the player's data folder (the tests' own, in test mode).
  const QString readOnly = dir.filePath(QStringLiteral("read-only"));
  ASSERT_TRUE(QDir().mkpath(readOnly));
  // Removing write permission makes the folder read-only, so DefaultPath turns to UserDataFolder.
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(HighScoreFile::DefaultPath(readOnly), UserDataFolder() + QStringLiteral("/qlm.ini"));
  // Write permission is restored so the temporary folder can be removed afterwards.
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(HighScoreTest, AKeyOfTheWrongLengthFallsBackToTheGamesOwn) {
  // "short" is 5 bytes, not 15. A reader with BuiltInKey gets the same name back, so the short key
  // was replaced by the built-in one.
  HighScoreFile shortKey(path(), QByteArrayLiteral("short"));
  ASSERT_TRUE(shortKey.Write(QStringLiteral("Ann"), 3));
  HighScoreFile builtIn(path(), HighScoreFile::BuiltInKey());
  EXPECT_EQ(builtIn.Read().Name, QStringLiteral("Ann"));
  EXPECT_EQ(HighScoreFile::BuiltInKey().size(), 15);
}

}  // namespace
}  // namespace qlm
