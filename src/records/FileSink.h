#pragma once
// Files written whole or not at all. The bytes go into a temporary file beside the
// target, which takes the target's place only once every byte has reached the disk:
// a full disk or a failing device leaves no empty or partial file behind, and an
// older file of that name stays as it was.

#include <QByteArray>
#include <QLockFile>
#include <QString>

namespace qlm {

// Where the files the player keeps (a log, a printed log) are written. The game
// writes to the disk; tests put one in its place that fails as a full disk does.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Replaces the file at path with data. False, with the system's reason, when it
  // could not; nothing is left behind then.
  virtual bool Replace(const QString& path, const QByteArray& data, QString* error) = 0;
};

// The disk itself.
class DiskSink final : public FileSink {
 public:
  bool Replace(const QString& path, const QByteArray& data, QString* error) override;
};

// The one disk of the program.
FileSink& Disk();

// The lock that lets one game at a time read and write a file of the player's
// (<file>.lock beside it). It is held for the moment the file is read and written, so a
// long wait means a game that hangs: the file is then used without it, as it is where
// no lock can be made (a folder that cannot be written, where writing fails anyway).
class FileLock {
 public:
  explicit FileLock(const QString& path) : lock_(path + QStringLiteral(".lock")) { lock_.tryLock(10'000); }

 private:
  QLockFile lock_;
};

// Makes a folder and the folders above it that are missing. False, with the folder
// that could not be made and the system's reason, when one of them cannot be made.
bool MakeFolder(const QString& folder, QString* error);

}  // namespace qlm
