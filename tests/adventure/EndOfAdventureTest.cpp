#include "game/Scrambler.h"
#include "support/AdventureFixture.h"

#include <QFile>
#include <QLockFile>

#include <chrono>
#include <thread>

namespace qlm::test {
namespace {

using EndOfAdventureTest = AdventureTest;

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(EndOfAdventureTest, LeavingAliveComparesTheGoldWithTheHighScore) {
  struct Case {
    int gold, best;
    const char* line;
    const char* message;
    bool highScore;
  };
  const Case cases[] = {
      // No gold never beats the high score, not even a high score of 0.
      {0, 0, "I got out in time, but with no gold.", "You got out in time, but with no gold.", false},
      {1234, 1234, "I got out in time, carrying treasure worth 1,234 gold pieces!",
       "You got out in time, and with 1,234 GP!", false},
      {1234, 1233, "I got out in time, carrying treasure worth 1,234 gold pieces!",
       "You got out in time, and with 1,234 GP!", true},
      {34000, 33000, "I got out in time, carrying treasure worth 34,000 gold pieces!",
       "You got out in time, and with 34,000 GP!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(highScore.Write(QStringLiteral("Old Champion"), c.best));
    const QByteArray before = FileBytes(highScore.Path());
    g.BestGold = c.best;
    g.PlayerName = QStringLiteral("Brisk Wanda");
    NewGame();
    game->SetGold(c.gold);
    face.boxes.clear();
    face.closed = face.dialogShown = 0;

    game->EndGame();

    EXPECT_EQ(LogAfterHeader(), QString::fromLatin1(c.line) + "_\n");
    std::vector<Box> expected = {{c.message, MsgButtons::OKOnly, "You made it!"}};
    if (c.highScore) expected.push_back({"NEW HIGHSCORE!", MsgButtons::OKOnly, "Quillmere"});
    expected.push_back({"Do you want to save your log?", MsgButtons::YesNo, "End Game"});
    EXPECT_EQ(face.boxes, expected);
    const HighScoreReading reading = highScore.Read();
    if (c.highScore) {
      EXPECT_EQ(reading.Name, QStringLiteral("Brisk Wanda"));
      EXPECT_EQ(reading.BestGold, c.gold);
    } else {
      EXPECT_EQ(FileBytes(highScore.Path()), before);
    }
    EXPECT_EQ(g.BestGold, c.best) << "the dialog reads the file again; memory is left alone";
    EXPECT_EQ(face.closed, 1);
    EXPECT_EQ(face.dialogShown, 1);
  }
}

TEST_F(EndOfAdventureTest, TheHighScoreFileHoldsPlainDigits) {
  g.BestGold = 0;
  NewGame();
  game->SetGold(1234);
  game->EndGame();
  QFile file(highScore.Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(Scramble(lines[1].chopped(1), QByteArrayLiteral("ABCDEFGHIJKLMNO")), QByteArray("1234"));
}

TEST_F(EndOfAdventureTest, DyingKeepsNoGoldAndTouchesNoHighScore) {
  ASSERT_TRUE(highScore.Write(QStringLiteral("Old Champion"), 100));
  const QByteArray before = FileBytes(highScore.Path());
  g.BestGold = 100;
  NewGame();
  game->SetGold(5000);
  game->GameOver(QStringLiteral("You die..."));
  EXPECT_EQ(LogAfterHeader(), QStringLiteral("\nMy quest ends here, as well as my li___________\n"));
  EXPECT_EQ(face.boxes, (std::vector<Box>{{"You die...", MsgButtons::OKOnly, "Game Over"},
                                          {"Do you want your log to be found?", MsgButtons::YesNo, "End Game"}}));
  EXPECT_EQ(FileBytes(highScore.Path()), before);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);
  // The adventure ends once: a second call does nothing.
  game->GameOver(QStringLiteral("You die..."));
  EXPECT_EQ(face.boxes.size(), 2u);
}

TEST_F(EndOfAdventureTest, AHighScoreThatCannotBeWrittenIsReportedAndTheAdventureStillEnds) {
  // A folder that cannot hold the file: its "folder" is a plain file.
  QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  HighScoreFile unwritable(dir.filePath(QStringLiteral("not-a-folder/qlm.ini")));
  g.BestGold = 0;
  NewGame();
  game = std::make_unique<Adventure>(g, face, unwritable, game->BoardPicture());
  Watch(*game);
  ScriptFileNames();
  game->Form_Load();
  game->SetGold(40);
  game->EndGame();
  // The book of adventures cannot be written there either, and says so last.
  ASSERT_EQ(face.boxes.size(), 5u);
  EXPECT_EQ(face.boxes[1].prompt, QStringLiteral("NEW HIGHSCORE!"));
  EXPECT_TRUE(face.boxes[4].prompt.startsWith(QStringLiteral("This adventure could not be recorded in ")))
      << face.boxes[4];
  EXPECT_TRUE(face.boxes[2].prompt.startsWith(QStringLiteral("The high score could not be saved in ") +
                                              unwritable.Path() + ":\n"))
      << face.boxes[2];
  EXPECT_EQ(face.boxes[2].title, QStringLiteral("Quillmere"));
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);
}

// Another game of the same player may set a record while this adventure runs: the
// end compares the gold with the file as it stands, not with what the setup dialog
// read before the adventure.
TEST_F(EndOfAdventureTest, TheGoldIsComparedWithTheFileAsItStandsAtTheEnd) {
  struct Case {
    const char* meanwhile;  // what another game left in the file, if anything
    int meanwhileGold;
    int gold;
    bool highScore;
  };
  const Case cases[] = {
      {"Rival Orla", 5000, 300, false},  // 200 above the record this game saw
      {"Rival Orla", 5000, 5000, false},
      {"Rival Orla", 5000, 5001, true},
      {nullptr, 0, 50, true},  // the file was removed: the default entry, 0 GP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    ASSERT_TRUE(highScore.Write(QStringLiteral("Old Champion"), 100));
    g.BestGold = 100;  // as the setup dialog read it
    g.PlayerName = QStringLiteral("Brisk Wanda");
    NewGame();
    game->SetGold(c.gold);
    HighScoreFile otherGame(highScore.Path(), QByteArrayLiteral("ABCDEFGHIJKLMNO"));
    if (c.meanwhile) {
      ASSERT_TRUE(otherGame.Write(QString::fromLatin1(c.meanwhile), c.meanwhileGold));
    } else {
      ASSERT_TRUE(QFile::remove(highScore.Path()));
    }
    face.boxes.clear();
    game->EndGame();

    const bool announced = face.boxes.size() > 1 && face.boxes[1].prompt == QStringLiteral("NEW HIGHSCORE!");
    EXPECT_EQ(announced, c.highScore);
    const HighScoreReading reading = highScore.Read();
    EXPECT_EQ(reading.Name, c.highScore ? QStringLiteral("Brisk Wanda") : QString::fromLatin1(c.meanwhile));
    EXPECT_EQ(reading.BestGold, c.highScore ? c.gold : c.meanwhileGold);
  }
}

// The file is read and written under a lock beside it: a game that is writing its
// record holds it, and the end of this adventure waits for it and reads that record.
TEST_F(EndOfAdventureTest, TheEndWaitsForAnotherGameWritingItsRecord) {
  ASSERT_TRUE(highScore.Write(QStringLiteral("Old Champion"), 100));
  g.BestGold = 100;
  NewGame();
  game->SetGold(300);

  QLockFile otherGamesLock(highScore.Path() + QStringLiteral(".lock"));
  ASSERT_TRUE(otherGamesLock.tryLock(0));
  std::thread otherGame([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    HighScoreFile(highScore.Path(), QByteArrayLiteral("ABCDEFGHIJKLMNO")).Write(QStringLiteral("Rival Orla"), 5000);
    otherGamesLock.unlock();
  });
  game->EndGame();
  otherGame.join();

  for (const Box& box : face.boxes) EXPECT_NE(box.prompt, QStringLiteral("NEW HIGHSCORE!"));
  EXPECT_EQ(highScore.Read().BestGold, 5000);
  EXPECT_FALSE(QFile::exists(highScore.Path() + QStringLiteral(".lock"))) << "the lock goes with the end";
}

}  // namespace
}  // namespace qlm::test
