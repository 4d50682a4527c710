#include "media/Resources.h"

#include "media/Art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

// The text resources (the About text, the monsters' reaction tables) are compiled
// into a static library: register them by hand.
static void RegisterTextResources() {
  Q_INIT_RESOURCE(text);
  Q_INIT_RESOURCE(tables);
}

namespace qlm {

namespace {

QTemporaryDir& RunFolder() {
  // Removed with everything in it when the program ends.
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quillmere-XXXXXX"));
  return folder;
}

}  // namespace

QString TempFolder() { return RunFolder().path(); }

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
    if (error) *error = QStringLiteral("The program carries no %1 resource named %2.").arg(type, name);
    return false;
  }
  if (!RunFolder().isValid()) {
    if (error) *error = QStringLiteral("No temporary folder could be made: ") + RunFolder().errorString();
    return false;
  }
  QSaveFile file(TempFilePath(gameFileName));
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

void DeleteTempFile(const QString& gameFileName) { QFile::remove(TempFilePath(gameFileName)); }

}  // namespace qlm
