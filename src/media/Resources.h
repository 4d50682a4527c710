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

// The run's private folder (made on first use). It holds a lock file while the run
// lasts, so that other runs can tell it is in use.
QString TempFolder();

// Removes the run's private folder now, with everything in it; a later use makes a new
// one. The program's normal end does it by itself; this is for an end that runs no
// destructors.
void RemoveTempFolder();

// Removes the private folders that earlier runs of the game left in root (the system's
// temporary folder by default) because they did not end normally: only folders of
// this user whose lock file no running process holds. Folders in use, and folders
// without a lock file, are left alone.
void RemoveStaleTempFolders(const QString& root = QString());

}  // namespace qlm
