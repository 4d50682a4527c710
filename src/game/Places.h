#pragma once
// Where the game lives and where it keeps its files. A copy of the game in a folder of
// its own that the player can write (a build folder, an unpacked archive) keeps the
// high score beside the program and proposes that folder for logs. An installed game
// (its menu entry under <prefix>/share/applications) and a read-only folder never
// write beside the program: they use the player's own folders instead.

#include <QString>

namespace qlm {

// The one name of the game on the desktop: menu entry, metadata, icon.
inline const QString kApplicationId = QStringLiteral(QLM_APP_ID);

// True when the game may keep files in the program's folder. Decided from the folder's
// permissions and the installed layout, without writing anything there.
bool ProgramFolderIsWritable(const QString& programFolder);
bool ProgramFolderIsWritable();  // the folder of the running executable

// The player's data folder for the game's files, made when it is missing.
QString UserDataFolder();

// The folder the save and open dialogs for logs start in: the program's folder when
// the game may write there, otherwise the player's documents folder, or home.
QString LogFolder(const QString& programFolder);
QString LogFolder();

}  // namespace qlm
