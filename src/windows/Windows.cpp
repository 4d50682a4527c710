/*
 * Creates, keeps and hands out the game's windows: the setup dialog, the main window, the
 * encounter and dragon windows, the hall of fame, and the log and About viewers. Most are made on
 * first request and reused; the main window is made anew for each game and the viewers for each
 * showing. Message boxes, file dialogs and the disk sink come from the caller when given, else
 * from the object's own. The shared state_ is handed to the encounter window and has its seed set
 * by the hall of fame's "Play this dungeon again". The program quits through EndProgram, or when a
 * hall of fame opened alone closes without leading to the setup dialog.
 */
#include "windows/Windows.h"

#include "game/Dice.h"
#include "media/Art.h"
#include "media/Resources.h"
#include "records/AdventureBook.h"
#include "ui/Accessibility.h"
#include "ui/GameWindow.h"
#include "ui/Language.h"
#include "ui/Placement.h"
#include "windows/Dialog.h"
#include "windows/HallOfFame.h"
#include "windows/frmDragon.h"
#include "windows/frmEvent.h"
#include "windows/frmlog.h"

#include <QApplication>

namespace qlm {

// A null argument falls back to the object's own boxes, file dialogs, or Disk().
Windows::Windows(const QString& highScorePath, MessageBoxes* boxes, FileDialogs* files, FileSink* disk)
    : highScore_(highScorePath),
      boxes_(boxes ? boxes : &realBoxes_),
      files_(files ? files : &realFiles_),
      disk_(disk ? disk : &Disk()) {
  // The program ends by "Another time..." or by closing the setup dialog, never
  // because the main window closed while the dialog was hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  keyboardKeeper_ = KeepKeyboardWhenWindowsGo();
}

Windows::~Windows() {
  // The hall of fame and main window are held only by QPointer, so they are deleted here, the hall
  // first since it may be a child of the setup dialog reset below; a null QPointer deletes
  // nothing.
  delete hallOfFame_.data();
  delete mainWindow_.data();
  dragon_.reset();
  encounter_.reset();
  dialog_.reset();
}

Dialog& Windows::SetupDialog() {
  if (!dialog_) dialog_ = std::make_unique<Dialog>(*this);
  return *dialog_;
}

void Windows::ShowSetupDialog() {
  Dialog& dialog = SetupDialog();
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  TellIfTooLargeForTheScreen(dialog);
}

void Windows::TellIfTooLargeForTheScreen(QWidget& window) {
  // Said at most once per Windows object, for whichever window is first found not to fit.
  if (toldTooLarge_ || FitsOnScreen(window)) return;
  toldTooLarge_ = true;
  boxes_->Ask(&window,
              tr("The game's windows do not fit on this screen at its present scale: part of them lies beyond "
                 "its edge.\nA smaller scale in the desktop's display settings, or QT_SCALE_FACTOR=1 before "
                 "quillmere, shows them whole."),
              MsgButtons::OKOnly, QStringLiteral("Quillmere"));
}

Announcer* Windows::SetupSpeech() { return &SetupDialog().Speech(); }

// Null once the main window is deleted or no longer open.
frmqlmmain* Windows::MainWindow() const { return mainWindow_ && mainWindow_->IsOpen() ? mainWindow_.data() : nullptr; }

frmqlmmain& Windows::OpenMainWindow() {
  // Only one main window at a time: the old one closes before the new one is made.
  if (frmqlmmain* old = MainWindow()) old->close();
  auto* window = new frmqlmmain(*this);  // loading it sets up the new game
  mainWindow_ = window;
  CentreOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  TellIfTooLargeForTheScreen(*window);
  return *window;
}

void Windows::ViewLogs() {
  // Shown modally from the stack, over the setup dialog when there is one.
  frmlog viewer(*this, dialog_.get());
  viewer.exec();
}

void Windows::ShowAbout() {
  // The About text travels inside the program and is read through a temporary file.
  const QString aboutFile = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".4");
  frmlog viewer(*this, dialog_.get());
  viewer.setWindowTitle(tr("About Quillmere"));
  viewer.HideFileButtons();
  QString error;
  // The About document in the language spoken, when there is one.
  QString about = QStringLiteral("ABOUT_") + SpokenLanguage();
  // When no About resource exists for the spoken language, the plain "ABOUT" resource is used.
  if (ResourceBytes(about, QStringLiteral("RTF")).isEmpty()) about = QStringLiteral("ABOUT");
  if (Extract(about, QStringLiteral("RTF"), aboutFile, &error)) {
    error = viewer.LoadFile(TempFilePath(aboutFile));
  }
  // The temporary file is deleted whether the extraction or loading worked or not, before the
  // viewer is shown.
  DeleteTempFile(aboutFile);
  if (!error.isEmpty()) {
    //: %1 is the reason.
    boxes_->Ask(dialog_.get(), tr("The About text cannot be shown:\n%1").arg(error), MsgButtons::OKOnly,
                tr("About Quillmere"));
    return;
  }
  viewer.exec();
}

void Windows::OpenHallOfFame(bool alone) {
  // Only one hall of fame: asking again brings the open one forward.
  if (hallOfFame_) {
    hallOfFame_->raise();
    hallOfFame_->activateWindow();
    return;
  }
  const AdventureBookFile::Reading reading = AdventureBookFile(highScore_.Folder()).Read();
  // Placed over the setup dialog only while it is visible; otherwise it stands alone and is
  // centred below.
  QWidget* over = dialog_ && dialog_->isVisible() ? dialog_.get() : nullptr;
  auto* window = new HallOfFame(reading.book, over);
  hallOfFame_ = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  // Shared by both lambdas, which outlive this call, so the finished handler can tell whether
  // PlayAgain already ran.
  auto ledToSetup = std::make_shared<bool>(false);
  QObject::connect(window, &HallOfFame::PlayAgain, window, [this, ledToSetup](std::uint64_t seed) {
    *ledToSetup = true;
    state_.Seed = seed;
    ShowSetupDialog();
    //: Said in the setup dialog after "Play this dungeon again"; %1 is the dungeon's seed.
    SetupSpeech()->Say(tr("The next adventure plays the dungeon of seed %1.").arg(QString::number(seed)));
  });
  // Opened alone, closing the hall of fame ends the program, unless "Play this dungeon again" has
  // led to the setup dialog.
  if (alone) {
    QObject::connect(window, &QDialog::finished, window, [ledToSetup] {
      if (!*ledToSetup) QCoreApplication::quit();
    });
  }
  if (!over) CentreOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  // Asked after showing, so the reading's message appears over the hall of fame.
  if (!reading.message.isEmpty()) boxes_->Ask(window, reading.message, MsgButtons::OKOnly, window->windowTitle());
}

frmEvent& Windows::EncounterWindow() {
  if (!encounter_) encounter_ = std::make_unique<frmEvent>(state_, *boxes_);
  return *encounter_;
}

frmEvent* Windows::ShownEncounterWindow() const {
  return encounter_ && encounter_->isVisible() ? encounter_.get() : nullptr;
}

frmDragon& Windows::DragonWindow() {
  if (!dragon_) {
    // Centred only when first made; later showings keep its place.
    dragon_ = std::make_unique<frmDragon>(Art::DragonHoard());
    CentreOnScreen(*dragon_);
  }
  return *dragon_;
}

void Windows::EndProgram() {
  // Windows are hidden before the event loop is told to quit.
  if (frmqlmmain* window = MainWindow()) window->hide();
  if (dialog_) dialog_->hide();
  QCoreApplication::quit();
}

}  // namespace qlm
