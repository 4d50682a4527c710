// The run's private temporary folder, and the folders that earlier runs left behind
// when they were killed.

#include "media/Resources.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace qlm {
namespace {

// A folder like the one a run makes, locked by a process that ended without
// unlocking it (as a killed run does).
void MakeFolderOfDeadRun(const QString& path) {
  ASSERT_TRUE(QDir().mkpath(path));
  QFile clip(path + QStringLiteral("/abcdefgh.4"));
  ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
  clip.close();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QLockFile lock(path + QStringLiteral("/.lock"));
    ::_exit(lock.tryLock(0) ? 0 : 1);  // the lock file stays, its process is gone
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(path + QStringLiteral("/.lock")));
}

TEST(TempFolders, OnlyTheFoldersOfRunsThatEndedAreRemoved) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString dead = root.filePath(QStringLiteral("quillmere-dead01"));
  const QString live = root.filePath(QStringLiteral("quillmere-live01"));
  const QString unlocked = root.filePath(QStringLiteral("quillmere-nolock"));
  const QString other = root.filePath(QStringLiteral("another-dead01"));
  MakeFolderOfDeadRun(dead);
  MakeFolderOfDeadRun(other);
  ASSERT_TRUE(QDir().mkpath(live));
  ASSERT_TRUE(QDir().mkpath(unlocked));
  QLockFile liveLock(live + QStringLiteral("/.lock"));
  ASSERT_TRUE(liveLock.tryLock(0));

  RemoveStaleTempFolders(root.path());

  EXPECT_FALSE(QFileInfo::exists(dead)) << "a killed run's folder goes";
  EXPECT_TRUE(QFileInfo::exists(live + QStringLiteral("/.lock"))) << "a running game keeps its folder";
  EXPECT_TRUE(QFileInfo::exists(unlocked)) << "a folder whose run cannot be told is left alone";
  EXPECT_TRUE(QFileInfo::exists(other)) << "only the game's own folders are looked at";
}

TEST(TempFolders, TheRunsOwnFolderIsLockedAndSurvivesTheSweep) {
  const QString own = TempFolder();
  ASSERT_TRUE(QFileInfo::exists(own + QStringLiteral("/.lock")));
  RemoveStaleTempFolders(QFileInfo(own).path());
  EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/.lock")));
}

// The end that runs no destructors (the game on a Wayland whose teardown is unsafe)
// removes the folder this way.
TEST(TempFolders, RemovingTheRunsFolderTakesItsFilesAndALaterUseMakesANewOne) {
  ASSERT_TRUE(Extract(QStringLiteral("ABOUT"), QStringLiteral("RTF"), QStringLiteral("about.rtf")));
  const QString removed = TempFolder();
  ASSERT_TRUE(QFileInfo::exists(removed + QStringLiteral("/about.rtf")));

  RemoveTempFolder();
  EXPECT_FALSE(QFileInfo::exists(removed));

  const QString next = TempFolder();
  EXPECT_NE(next, removed);
  EXPECT_TRUE(QFileInfo::exists(next + QStringLiteral("/.lock"))) << "the new folder is locked as the first was";
  RemoveTempFolder();  // so that the tests after this one start without a folder too
  EXPECT_FALSE(QFileInfo::exists(next));
}

}  // namespace
}  // namespace qlm
