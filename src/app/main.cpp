// Quillmere starts here, with the splash screen.

#include "ui/Fonts.h"
#include "app/Windows.h"
#include "app/frmSplash.h"
#include "app/QuitOnSignals.h"
#include "game/Places.h"
#include "media/Art.h"
#include "media/Resources.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillmere"));
  QApplication::setApplicationName(QStringLiteral("Quillmere"));
  QGuiApplication::setDesktopFileName(qlm::kApplicationId);
  QApplication::setWindowIcon(qlm::Art::AppIcon());  // every window without an icon of its own
  qlm::RegisterFonts();
  qlm::QuitOnSignals();

  qlm::Windows windows(qlm::HighScoreFile::DefaultPath());
  qlm::frmSplash splash(windows);  // loading it makes sure the high-score file exists
  splash.show();
  splash.activateWindow();
  // Folders left by runs that were killed are swept once the splash screen is up.
  QTimer::singleShot(0, [] { qlm::RemoveStaleTempFolders(); });
  return QApplication::exec();
}
