#pragma once
// A disk with no room left, for the files the player keeps: every file fails as on a
// full disk, with the system's own reason, and nothing is written.

#include "records/FileSink.h"

#include <QString>

#include <cerrno>
#include <vector>

namespace qlm::test {

class FullDisk final : public FileSink {
 public:
  std::vector<QString> tried;  // every file asked for, in order

  bool Replace(const QString& path, const QByteArray&, QString* error) override {
    tried.push_back(path);
    if (error) *error = qt_error_string(ENOSPC);
    return false;
  }
};

}  // namespace qlm::test
