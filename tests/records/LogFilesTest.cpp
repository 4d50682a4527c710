#include "records/LogFiles.h"
#include "support/AdventureFixture.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace qlm::test {
namespace {

using LogFilesTest = AdventureTest;

const Box kFoundQuestion{"Do you want your log to be found?", MsgButtons::YesNo, "End Game"};
const Box kSaveQuestion{"Do you want to save your log?", MsgButtons::YesNo, "End Game"};

TEST_F(LogFilesTest, ALogSavedAtTheEndReadsBackWithItsTextAndFont) {
  NewGame();
  game->SetGold(35);
  const QString path = dir.filePath(QStringLiteral("last words.bsm"));
  face.Answer(MsgAnswer::Yes);
  face.ChooseFile(path);
  game->GameOver(QStringLiteral("You die..."));

  EXPECT_EQ(face.boxes, (std::vector<Box>{{"You die...", MsgButtons::OKOnly, "Game Over"}, kFoundQuestion}));
  EXPECT_EQ(face.logFolders, std::vector<QString>{game->SaveFolder()});
  EXPECT_EQ(face.closed, 1) << "the window closes after the save";

  QTextDocument read;
  ASSERT_EQ(LoadLogFile(path, read), QString());
  EXPECT_EQ(read.toPlainText(), game->MainLog().Text);
  EXPECT_TRUE(game->MainLog().Text.endsWith(QStringLiteral("as well as my li___________\n")));
  const QTextCharFormat format = read.begin().begin().fragment().charFormat();
  EXPECT_EQ(format.font().family(), QStringLiteral("Cataneo BT"));
  EXPECT_EQ(format.font().pointSizeF(), 10) << "9.75 points are kept in whole half-points";
  EXPECT_TRUE(format.font().bold());
}

TEST_F(LogFilesTest, NoOrACancelledDialogWritesNothing) {
  NewGame();
  face.Answer(MsgAnswer::No);
  game->EndGame();
  EXPECT_EQ(face.boxes.back(), kSaveQuestion);
  EXPECT_TRUE(face.logFolders.empty()) << "no dialog after No";

  NewGame();
  face.Answer(MsgAnswer::Yes);
  face.ChooseFile(QString());
  game->EndGame();
  EXPECT_EQ(face.logFolders.size(), 1u);
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.bsm"}).isEmpty());
}

// The log exists nowhere else: a failure names its cause, and the save dialog comes
// back until the log is written or the player cancels; the adventure ends either way.
TEST_F(LogFilesTest, AFailedSaveNamesItsCauseAndTheDialogComesBackUntilSavedOrCancelled) {
  const QString missing = dir.filePath(QStringLiteral("no such folder/log.bsm"));
  const QString saved = dir.filePath(QStringLiteral("log.bsm"));
  NewGame();
  face.Answer(MsgAnswer::Yes);
  face.ChooseFile(missing);
  face.ChooseFile(saved);
  game->GameOver(QStringLiteral("Deadly poison!"));
  ASSERT_EQ(face.boxes.size(), 3u);
  EXPECT_EQ(face.boxes[2], (Box{"The log could not be saved in " + missing + ":\nNo such file or directory",
                                MsgButtons::OKOnly, "Quillmere"}));
  EXPECT_EQ(face.logFolders.size(), 2u);
  QTextDocument read;
  EXPECT_EQ(LoadLogFile(saved, read), QString());
  EXPECT_EQ(read.toPlainText(), game->MainLog().Text);
  EXPECT_EQ(face.closed, 1);
  EXPECT_EQ(face.dialogShown, 1);

  // A full disk, twice, and then Cancel.
  FullDisk full;
  face.logDisk = &full;
  NewGame();
  face.Answer(MsgAnswer::Yes);
  const QString first = dir.filePath(QStringLiteral("full/quest.bsm"));
  const QString second = dir.filePath(QStringLiteral("full/another.bsm"));
  for (const QString& file : {first, second, QString()}) face.ChooseFile(file);
  face.boxes.clear();
  game->EndGame();
  EXPECT_EQ(
      face.boxes,
      (std::vector<Box>{
          {"You got out in time, but with no gold.", MsgButtons::OKOnly, "You made it!"},
          kSaveQuestion,
          {"The log could not be saved in " + first + ":\nNo space left on device", MsgButtons::OKOnly, "Quillmere"},
          {"The log could not be saved in " + second + ":\nNo space left on device", MsgButtons::OKOnly, "Quillmere"},
      }));
  EXPECT_EQ(full.tried, (std::vector<QString>{first, second}));
  EXPECT_EQ(face.logFolders.size(), 5u);
  EXPECT_EQ(face.closed, 2);
}

// Lowers the largest file the process may write, as a full disk would; the system
// then refuses what goes past it (a signal the test ignores, and the error EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

// A log shorter than the write buffer reaches the disk only when the file is closed:
// a refusal there is reported all the same, and neither an empty, a cut-off nor a
// temporary file is left; a log of that name stays as it was.
TEST_F(LogFilesTest, AWriteTheSystemRefusesLeavesNoFileBehind) {
  QDir folder(dir.filePath(QStringLiteral("logs")));
  ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
  const QString fresh = folder.filePath(QStringLiteral("fresh.bsm"));
  const QString old = folder.filePath(QStringLiteral("old.bsm"));
  ASSERT_TRUE(SaveLogFile(old, QStringLiteral("An older quest.\n"), nullptr));
  QFile oldFile(old);
  ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
  const QByteArray oldBytes = oldFile.readAll();
  oldFile.close();

  const QString log = QStringLiteral("I entered the Dungeon.\nEAST\nEmpty.\n").repeated(20);
  for (const QString& path : {fresh, old}) {
    SCOPED_TRACE(path.toStdString());
    QString error;
    {
      const FileSizeLimit limit(64);
      EXPECT_FALSE(SaveLogFile(path, log, &error));
    }
    EXPECT_EQ(error, qt_error_string(EFBIG));
  }
  EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.bsm")});
  ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(oldFile.readAll(), oldBytes);
}

TEST_F(LogFilesTest, TheHighScoreIsKeptEvenWhenTheLogIsNot) {
  g.BestGold = 0;
  NewGame();
  game->SetGold(10);
  face.Answer(MsgAnswer::No);
  game->EndGame();
  EXPECT_EQ(face.boxes[1].prompt, QStringLiteral("NEW HIGHSCORE!"));
  EXPECT_EQ(face.boxes[2], kSaveQuestion);
  EXPECT_EQ(highScore.Read().BestGold, 10);
}

TEST_F(LogFilesTest, AFileThatIsNotRichTextIsRefusedWithAReason) {
  const QString path = dir.filePath(QStringLiteral("notes.bsm"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("just some notes\n");
  file.close();
  QTextDocument read;
  EXPECT_FALSE(LoadLogFile(path, read).isEmpty());
  EXPECT_FALSE(LoadLogFile(dir.filePath(QStringLiteral("missing.bsm")), read).isEmpty());
}

// A device, a named pipe or a folder named like a log is refused before anything is
// read from it (a pipe with no writer would block the viewer for good), and of a huge
// file no more is read than the reader takes.
TEST_F(LogFilesTest, OnlyOrdinaryFilesAreReadAndNeverMoreThanTheReaderTakes) {
  const QString zero = dir.filePath(QStringLiteral("zero.bsm"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  const QString pipe = dir.filePath(QStringLiteral("pipe.bsm"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.bsm"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString huge = dir.filePath(QStringLiteral("huge.bsm"));
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 ");
    ASSERT_TRUE(file.resize((qint64{32} << 20) + 1));  // a byte over the limit; sparse, it takes no room
  }
  const QString log = dir.filePath(QStringLiteral("log.bsm"));
  ASSERT_TRUE(SaveLogFile(log, QStringLiteral("I entered the Dungeon.\n"), nullptr));
  const QString linked = dir.filePath(QStringLiteral("linked.bsm"));
  ASSERT_TRUE(QFile::link(log, linked));

  const struct {
    QString path;
    QString error;
  } table[] = {
      {zero, "This is not an ordinary file."},
      {pipe, "This is not an ordinary file."},
      {folder, "This is not an ordinary file."},
      {huge, "The file is too large to be a log (more than 32 MiB)."},
      {linked, ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.path.toStdString());
    QTextDocument read;
    read.setPlainText(QStringLiteral("shown before"));
    EXPECT_EQ(LoadLogFile(row.path, read), row.error);
    EXPECT_EQ(read.toPlainText(), row.error.isEmpty() ? QStringLiteral("I entered the Dungeon.\n") : QString());
  }
}

}  // namespace
}  // namespace qlm::test
