// Where the game keeps its files: beside the program only in a folder of its own that
// can be written, never in a read-only or installed program folder.

#include "game/Places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qlm {
namespace {

constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

class PlacesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Let the temporary folder be removed again.
    for (const QString& folder : readOnly_) QFile::setPermissions(folder, kReadOnly | QFileDevice::WriteOwner);
  }
  QString Folder(const QString& name, bool writable = true) {
    const QString folder = dir_.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    if (!writable) {
      EXPECT_TRUE(QFile::setPermissions(folder, kReadOnly));
      readOnly_ << folder;
    }
    return folder;
  }

  QTemporaryDir dir_;
  QStringList readOnly_;
};

TEST_F(PlacesTest, TheProgramFolderIsUsedOnlyWhenItIsAWritableFolderOfItsOwn) {
  EXPECT_TRUE(ProgramFolderIsWritable(Folder("portable")));
  // No write permission for anyone counts even for the administrator, who could write anyway.
  EXPECT_FALSE(ProgramFolderIsWritable(Folder("read-only", false)));
  EXPECT_FALSE(ProgramFolderIsWritable(dir_.filePath("missing")));
  // An installed game: <prefix>/games beside <prefix>/share/applications/<id>.desktop.
  const QString games = Folder("prefix/games");
  QFile entry(Folder("prefix/share/applications") + "/" + kApplicationId + ".desktop");
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.close();
  EXPECT_FALSE(ProgramFolderIsWritable(games));
  // Deciding wrote nothing into the program folders.
  EXPECT_TRUE(QDir(games).isEmpty());
  EXPECT_TRUE(QDir(dir_.filePath("portable")).isEmpty());
}

TEST_F(PlacesTest, LogsStartInThePlayersDocumentsOrHomeWhenTheProgramFolderIsReadOnly) {
  const QString home = Folder("home");
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
  const QString portable = Folder("portable");
  const QString readOnly = Folder("read-only", false);

  EXPECT_EQ(LogFolder(portable), portable);
  EXPECT_EQ(LogFolder(readOnly), home);  // no documents folder yet
  const QString documents = Folder("home/Documents");
  EXPECT_EQ(LogFolder(readOnly), documents);

  qputenv("HOME", oldHome);
  if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace qlm
