#include "records/LogFiles.h"

#include "records/Rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

namespace qlm {

namespace {

// Larger than any log the game writes by far; a bigger file is not read at all.
constexpr qint64 kLargestLogFile = 32 * 1024 * 1024;

}  // namespace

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

bool SaveLogFile(const QString& path, const QString& logText, QString* error) {
  QTextDocument document;
  FillLogDocument(document, logText);
  const QByteArray rtf = rtf::Write(document);
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

QString LoadLogFile(const QString& path, QTextDocument& document) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  if (file.size() > kLargestLogFile) return QStringLiteral("The file is too large to be a log.");
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return file.errorString();
  return rtf::Read(data, document);
}

}  // namespace qlm
