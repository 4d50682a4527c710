#pragma once
// The names of the temporary files the encounter window's pictures, clips and
// reaction tables pass through, drawn anew for every adventure. Each is a bare name
// in the game's own form ("\\abc.de"); TempFilePath places it in the temporary folder.

#include <QString>

namespace qlm {

struct TempFileNames {
  QString clip;
  QString picture;
  QString table;
};

}  // namespace qlm
