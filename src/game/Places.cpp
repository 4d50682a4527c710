#include "game/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qlm {

bool ProgramFolderIsWritable(const QString& programFolder) {
  const QFileInfo folder(programFolder);
  // isWritable asks the system, so read-only mounts count too.
  if (!folder.isDir() || !folder.isWritable()) return false;
  // The administrator passes every such check; a folder that nobody may write is
  // still read-only for the game.
  constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  if (!(folder.permissions() & anyWrite)) return false;
  // An installed game shares its prefix with other programs and the package manager.
  const QString menuEntry = QStringLiteral("/../share/applications/") + kApplicationId + QStringLiteral(".desktop");
  return !QFileInfo::exists(programFolder + menuEntry);
}

bool ProgramFolderIsWritable() { return ProgramFolderIsWritable(QCoreApplication::applicationDirPath()); }

QString UserDataFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.quillmere");
  QDir().mkpath(folder);
  return folder;
}

QString LogFolder(const QString& programFolder) {
  if (ProgramFolderIsWritable(programFolder)) return programFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString LogFolder() { return LogFolder(QCoreApplication::applicationDirPath()); }

}  // namespace qlm
