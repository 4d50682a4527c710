#include "media/Resources.h"

#include "media/Art.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <unistd.h>

// The text resources (the About text, the monsters' reaction tables) are compiled
// into a static library: register them by hand.
static void RegisterTextResources() {
  Q_INIT_RESOURCE(text);
  Q_INIT_RESOURCE(tables);
}

namespace qlm {

namespace {

const QString kFolderPrefix = QStringLiteral("quillmere-");
// Hidden, so that it never shows among the files the game puts there.
const QString kLockName = QStringLiteral(".lock");

// The run's folder and its lock. Removed with everything in it when the program ends,
// the lock first.
struct Run {
  QTemporaryDir folder{QDir::tempPath() + QLatin1Char('/') + kFolderPrefix + QStringLiteral("XXXXXX")};
  QLockFile lock{folder.filePath(kLockName)};

  Run() {
    if (folder.isValid()) {
      lock.setStaleLockTime(0);
      lock.tryLock(0);
    }
  }
};

std::optional<Run>& TheRun() {
  static std::optional<Run> run;
  return run;
}

QTemporaryDir& RunFolder() {
  std::optional<Run>& run = TheRun();
  if (!run) run.emplace();
  return run->folder;
}

}  // namespace

QString TempFolder() { return RunFolder().path(); }

void RemoveTempFolder() { TheRun().reset(); }

void RemoveStaleTempFolders(const QString& root) {
  const QDir folder(root.isEmpty() ? QDir::tempPath() : root);
  const QStringList names =
      folder.entryList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
  for (const QString& name : names) {
    const QString path = folder.filePath(name);
    if (QFileInfo(path).ownerId() != ::getuid()) continue;
    const QString lockPath = path + QLatin1Char('/') + kLockName;
    if (!QFileInfo::exists(lockPath)) continue;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);  // a lock counts as left behind only when its process is gone
    if (!lock.tryLock(0)) continue;  // a run that still goes on
    lock.unlock();
    QDir(path).removeRecursively();
  }
}

QByteArray ResourceBytes(const QString& name, const QString& type) {
  static const bool registered = (RegisterTextResources(), true);
  Q_UNUSED(registered);
  Art::LoadResources();  // the pictures and clips of the catalogue
  QFile resource(QStringLiteral(":/") + type + QStringLiteral("/") + name);
  if (!resource.open(QIODevice::ReadOnly)) return QByteArray();
  return resource.readAll();
}

QString TempFilePath(const QString& gameFileName) {
  // Only the bare name counts: no folder of the game's name can lead elsewhere.
  QString bare = gameFileName;
  bare.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bare = QFileInfo(bare).fileName();
  return RunFolder().filePath(bare);
}

bool Extract(const QString& name, const QString& type, const QString& gameFileName, QString* error) {
  const QByteArray bytes = ResourceBytes(name, type);
  if (bytes.isEmpty()) {
    if (error)
      *error =
          //: %1 is the kind of resource (JPG, AVI, TXT, RTF), %2 its name.
          QCoreApplication::translate("qlm::Files", "The program carries no %1 resource named %2.").arg(type, name);
    return false;
  }
  if (!RunFolder().isValid()) {
    if (error)
      //: %1 is the reason.
      *error = QCoreApplication::translate("qlm::Files", "No temporary folder could be made: %1")
                   .arg(RunFolder().errorString());
    return false;
  }
  QSaveFile file(TempFilePath(gameFileName));
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

void DeleteTempFile(const QString& gameFileName) { QFile::remove(TempFilePath(gameFileName)); }

}  // namespace qlm
