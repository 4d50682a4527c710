// Quillmere starts here: the high-score file is made sure of, and the setup dialog
// opens at once.

#include "app/Dialog.h"
#include "app/Fonts.h"
#include "app/Windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillmere"));
  QApplication::setApplicationName(QStringLiteral("Quillmere"));
  qlm::RegisterFonts();

  qlm::Windows windows(qlm::HighScoreFile::DefaultPath());

  // The first start writes the default high score. Where it cannot be written the
  // game is played all the same, only without a record of the best adventurer.
  QString error;
  if (!windows.HighScore().CreateDefault(&error)) {
    windows.Boxes().Ask(nullptr,
                        QStringLiteral("The high score will not be kept: the file ") +
                            windows.HighScore().Path() + QStringLiteral(" cannot be written.\n") + error,
                        qlm::MsgButtons::OKOnly, QStringLiteral("Quillmere"));
  }

  windows.ShowSetupDialog();
  return QApplication::exec();
}
