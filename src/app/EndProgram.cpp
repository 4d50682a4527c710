/*
 * Decides at exit whether main may return normally and destroy the application object, or must end
 * the process here after removing the temporary folder and flushing output.
 */
#include "app/EndProgram.h"

#include "media/Resources.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>

namespace qlm {

bool ApplicationCanBeDestroyed() {
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return !wayland || QLibraryInfo::version() >= QVersionNumber(6, 8, 2);
}

int EndProgram(int code) {
  if (ApplicationCanBeDestroyed()) return code;
  RemoveTempFolder();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace qlm
