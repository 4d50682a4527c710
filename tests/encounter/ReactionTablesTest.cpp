/*
 * Checks the reaction tables read from the encounter tables folder and the ParseReactionLine
 * function that turns one of their lines into a ReactionRow. The first test pins each file's byte
 * size, its trailing NUL bytes, its first and last line and the form of every line, so a table
 * saved with other line endings or padding fails here. The second feeds hand-written lines to the
 * parser to show which field lands in which member and that a short line is rejected.
 */
#include "encounter/Encounter.h"
#include "support/Locations.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qlm {
namespace {

// A file that cannot be opened gives an empty array, so the size check fails instead of the test
// stopping.
QByteArray Table(const char* name) {
  QFile file(QDir(test::EncounterTablesFolder()).filePath(QLatin1String(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReactionTables, HoldTheirExactBytes) {
  struct Case {
    const char* name;
    qsizetype size;
    int nuls;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"ORC", 468, 0, "Combat;3;Combat;3;Slash;1;Combat;2", "Flee;;Flee;;;;Escape;"},
      {"SHEORC", 416, 2, "Combat;3;Combat;2;Slash;1;Combat;2", "Flee;;Flee;;;;Escape;"},
      {"UNDEAD", 488, 3, "Combat;2;Combat;2;Slash;1;Combat;4", "Flee;;Flee;;;;Escape;"},
      {"TROLL", 416, 0, "Combat;3;Combat;4;Slash;6;Combat;3", "Flee;;Flee;;;;Escape;"},
      {"CHAMPION", 504, 0, "Combat;7;Combat;5;Slash;2;Combat;6", "Flee;;Flee;;;;Escape;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = Table(c.name);
    EXPECT_EQ(bytes.size(), c.size);
    // The NUL padding at the end of a file is counted and then cut off before the lines are split.
    EXPECT_EQ(bytes.right(c.nuls), QByteArray(c.nuls, '\0'));
    bytes.chop(c.nuls);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Only the final CRLF is removed, so every line except the last still ends in '\r'.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.front(), QByteArray(c.first) + "\r");
    EXPECT_EQ(lines.back(), QByteArray(c.last));
    for (const QByteArray& line : lines) {
      const QByteArray row = line.endsWith('\r') ? line.chopped(1) : line;
      // Seven semicolons mean eight fields: four reactions, each followed by its value.
      EXPECT_EQ(row.count(';'), 7) << row.constData();
      ReactionRow parsed;
      ASSERT_TRUE(ParseReactionLine(QString::fromLatin1(row), parsed)) << row.constData();
      EXPECT_TRUE(parsed.FightReaction == MonsterMove::Combat || parsed.FightReaction == MonsterMove::Flee);
      // A Flee row carries the value 0, and a Combat row a nonzero value.
      EXPECT_EQ(parsed.FightReaction == MonsterMove::Flee, parsed.FightValue == 0) << row.constData();
      EXPECT_TRUE(parsed.EscapeReaction == MonsterMove::Escape || parsed.EscapeReaction == MonsterMove::Combat);
    }
  }
}

TEST(ReactionTables, TheSplitFollowsTheSemicolons) {
  ReactionRow row;
  // Empty fields parse as MonsterMove::None with value 0.
  ASSERT_TRUE(ParseReactionLine(QStringLiteral("Flee;;Combat;3;;;Escape;"), row));
  EXPECT_EQ(row.FightReaction, MonsterMove::Flee);
  EXPECT_EQ(row.FightValue, 0);
  EXPECT_EQ(row.WaitReaction, MonsterMove::Combat);
  EXPECT_EQ(row.WaitValue, 3);
  EXPECT_EQ(row.SlashReaction, MonsterMove::None);
  EXPECT_EQ(row.SlashValue, 0);
  EXPECT_EQ(row.EscapeReaction, MonsterMove::Escape);
  EXPECT_EQ(row.EscapeValue, 0);

  ASSERT_TRUE(ParseReactionLine(QStringLiteral("Combat;7;Combat;5;Slash;2;Combat;6"), row));
  EXPECT_EQ(row.FightValue, 7);
  EXPECT_EQ(row.WaitValue, 5);
  EXPECT_EQ(row.SlashReaction, MonsterMove::Slash);
  EXPECT_EQ(row.SlashValue, 2);
  EXPECT_EQ(row.EscapeValue, 6);

  EXPECT_FALSE(ParseReactionLine(QStringLiteral("Combat;3;Combat"), row)) << "too few fields";
}

}  // namespace
}  // namespace qlm
