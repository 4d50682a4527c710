#include "records/LogFiles.h"

#include "rtf/Rtf.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace qlm {

QFont LogFont() {
  QFont font(QStringLiteral("Cataneo BT"));
  font.setPointSizeF(9.75);
  font.setBold(true);
  return font;
}

void FillLogDocument(QTextDocument& document, const QString& logText) {
  document.clear();
  document.setDefaultFont(LogFont());
  QTextCharFormat format;
  format.setFont(LogFont());
  QTextCursor cursor(&document);
  cursor.setCharFormat(format);
  cursor.insertText(logText, format);
}

bool SaveLogFile(const QString& path, const QString& logText, QString* error, FileSink& sink) {
  QTextDocument document;
  FillLogDocument(document, logText);
  return sink.Replace(path, rtf::Write(document), error);
}

QString LoadLogFile(const QString& path, QTextDocument& document) {
  document.clear();
  // Only a plain file is read: a device such as /dev/zero never ends and a named pipe
  // may never deliver, and both report no size to check beforehand.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile())
    return QCoreApplication::translate("qlm::Files", "This is not an ordinary file.");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  if (file.isSequential()) return QCoreApplication::translate("qlm::Files", "This is not an ordinary file.");
  // One byte more than the reader takes is enough to tell that a file is too large,
  // even one that grows while it is read. The buffer starts at the file's size (and the
  // byte that tells whether more follows) and grows only for a file that grows.
  constexpr qsizetype kEnough = rtf::kMaxInputBytes + 1;
  QByteArray data(std::min<qint64>(file.size(), rtf::kMaxInputBytes) + 1, Qt::Uninitialized);
  qsizetype length = 0;
  for (;;) {
    const qint64 got = file.read(data.data() + length, data.size() - length);
    if (got <= 0) break;
    length += got;
    if (length < data.size()) continue;
    if (length == kEnough) break;
    data.resize(std::min(2 * length, kEnough));
  }
  if (file.error() != QFileDevice::NoError) return file.errorString();
  data.truncate(length);
  return rtf::Read(data, document);
}

}  // namespace qlm
