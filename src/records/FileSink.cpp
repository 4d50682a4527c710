#include "records/FileSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace qlm {

bool DiskSink::Replace(const QString& path, const QByteArray& data, QString* error) {
  QSaveFile file(path);
  // A file that fails is dropped with its temporary file when `file` goes.
  auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  // Unbuffered, every write reaches the system at once, where a full disk is seen: a
  // buffer would only be written out by the commit, which puts the file in place
  // whatever became of its bytes. A write that gets only part of its bytes in (the
  // disk filled up half-way) is followed by one for the rest, which the system
  // refuses with its reason.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  for (qsizetype done = 0; done < data.size();) {
    const qint64 written = file.write(data.constData() + done, data.size() - done);
    if (written <= 0) return fail(file.errorString());
    done += written;
  }
  // Some file systems find out that they are full only when the data reach the disk.
  if (::fsync(file.handle()) != 0 && errno != EINVAL) return fail(qt_error_string(errno));
  if (!file.commit()) return fail(file.errorString());
  return true;
}

FileSink& Disk() {
  static DiskSink disk;
  return disk;
}

bool MakeFolder(const QString& folder, QString* error) {
  if (QFileInfo(folder).isDir()) return true;
  // One level at a time, so that the folder that cannot be made is the one named.
  const std::filesystem::path target(QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath())).toStdString());
  std::filesystem::path made;
  for (const std::filesystem::path& part : target) {
    made /= part;
    std::error_code failure;
    if (std::filesystem::is_directory(made, failure)) continue;
    if (!std::filesystem::create_directory(made, failure) && failure) {
      if (error) {
        //: %1 is the folder's path, %2 the reason.
        *error = QCoreApplication::translate("qlm::Files", "The folder %1 cannot be made: %2")
                     .arg(QFile::decodeName(QByteArray::fromStdString(made.string())),
                          QString::fromLocal8Bit(failure.message()));
      }
      return false;
    }
  }
  return true;
}

}  // namespace qlm
