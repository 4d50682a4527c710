#pragma once
// Log files: the adventure log kept as a "Blood-stained manuscript" (.bsm), a
// standard rich-text (RTF) file, and read again by the log viewer.

#include "records/FileSink.h"

#include <QFont>
#include <QString>

class QTextDocument;

namespace qlm {

// The font of the adventure log: the log box shows every line in it.
QFont LogFont();

// The file dialogs' settings for log files.
inline const QString kLogSuffix = QStringLiteral("bsm");

// The log text (lines separated by line feeds) as a document in the log's font.
void FillLogDocument(QTextDocument& document, const QString& logText);

// Saves the log text as RTF through sink, replacing any file of that name. False,
// with a reason, when the file cannot be written; nothing is left behind then, and an
// old file of that name stays as it was.
bool SaveLogFile(const QString& path, const QString& logText, QString* error, FileSink& sink = Disk());

// Reads an RTF file into the document. An empty string on success, otherwise a
// message for the player and an empty document. Only an ordinary file is read (not a device, a named pipe
// or a folder), and never more of it than the reader's limit and one byte.
QString LoadLogFile(const QString& path, QTextDocument& document);

}  // namespace qlm
