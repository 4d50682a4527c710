#pragma once
// The resources the program carries (addressed by type and name, such as RTF/ABOUT)
// and the temporary files they are copied into while in use.
//
// The game names its temporary files like "\abcdefgh.4". They all live in one
// private folder made for the run and removed when the program ends, so a name can
// never land on a file that is not the program's own.

#include <QByteArray>
#include <QString>

namespace qlm {

// The bytes of a resource, or an empty array when there is none of that type and name.
QByteArray ResourceBytes(const QString& name, const QString& type);

// Where a game file name ("\abcdefgh.4") is kept: inside the run's private folder.
QString TempFilePath(const QString& gameFileName);

// Copies the whole resource into the temporary file. False, with a reason, when the
// resource is missing or the file cannot be written.
bool Extract(const QString& name, const QString& type, const QString& gameFileName, QString* error = nullptr);

// Deletes a temporary file of the game (nothing happens when there is none).
void DeleteTempFile(const QString& gameFileName);

// The run's private folder (made on first use).
QString TempFolder();

}  // namespace qlm
