// The art generator draws the same bytes every time: a fresh drawing is compared,
// file by file, with the one the build drew and the program carries.

#include "support/Locations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every file under a folder, by its path inside it, with a digest of its bytes.
QMap<QString, QByteArray> Digests(const QString& root) {
  QMap<QString, QByteArray> digests;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    digests.insert(QDir(root).relativeFilePath(path),
                   QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
  }
  return digests;
}

TEST(ArtGenerator, DrawsTheSameBytesAsTheBuildDid) {
  QTemporaryDir again;
  ASSERT_TRUE(again.isValid());
  QProcess artgen;
  artgen.start(qlm::test::ArtGeneratorProgram(), {again.path()});
  // No cap of its own: CTest's timeout stops a generator that never ends.
  ASSERT_TRUE(artgen.waitForFinished(-1));
  ASSERT_EQ(artgen.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(artgen.exitCode(), 0) << artgen.readAllStandardError().toStdString();
  const auto built = Digests(qlm::test::ArtFolder());
  const auto drawn = Digests(again.path());
  // 14 pictures, 9 clips, the window art and the list of them all.
  EXPECT_GE(built.size(), 14 + 9 + 1);
  EXPECT_EQ(built.keys(), drawn.keys());
  for (auto it = built.begin(); it != built.end(); ++it) {
    EXPECT_EQ(it.value(), drawn.value(it.key())) << it.key().toStdString();
  }
}

}  // namespace
