/*
 * Implements the Qt message boxes and file dialogs, and the Windows object that owns the program's
 * windows. Windows holds the shared game state and the high-score file. It makes the setup dialog,
 * the encounter window and the dragon window on first use and keeps them. Each main window is made
 * afresh and tracked through a QPointer, which turns null once the window is deleted; MainWindow
 * also answers null once it is no longer open. Boxes and dialogs go through the injected
 * interfaces, or through the Qt ones when none are given.
 */
#include "app/Windows.h"

#include "app/Dialog.h"
#include "board/frmqlmmain.h"
#include "encounter/frmEvent.h"
#include "events/frmDragon.h"
#include "media/Art.h"

#include "app/frmlog.h"
#include "media/Resources.h"
#include "records/LogFiles.h"
#include "game/Mylib.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace qlm {

// A Yes/No box defaults to Yes, and closing it any way other than Yes counts as No. Any other
// choice of buttons shows OK alone and always answers OK.
MsgAnswer QtMessageBoxes::Ask(QWidget* parent, const QString& text, MsgButtons buttons,
                              const QString& title) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MsgAnswer::OK;
}

// Moves the window's centre onto the centre of its screen's available area, or the primary
// screen's; with no screen at all it stays put. For example, a 400x300 window on an area centred
// at (960, 520) moves to (760, 370).
void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void SetUpSaveLogDialog(QFileDialog& dialog, const QString& folder) {
  dialog.setWindowTitle(QStringLiteral("Save Log"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(kLogFilter);
  dialog.setDefaultSuffix(kLogSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setDirectory(folder);
}

void SetUpOpenLogDialog(QFileDialog& dialog, const QString& folder) {
  dialog.setWindowTitle(QStringLiteral("Open Log"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(kLogFilter);
  dialog.setDefaultSuffix(kLogSuffix);
  dialog.setDirectory(folder);
}

namespace {

QString RunFileDialog(QFileDialog& dialog) {
  // A cancelled dialog, or one accepted with nothing selected, gives an empty string, which the
  // callers take as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtFileDialogs::SaveLog(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent);
  SetUpSaveLogDialog(dialog, folder);
  return RunFileDialog(dialog);
}

QString QtFileDialogs::OpenLog(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent);
  SetUpOpenLogDialog(dialog, folder);
  return RunFileDialog(dialog);
}

bool QtFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Log"));
  return dialog.exec() == QDialog::Accepted;
}

// A null boxes or files pointer falls back to the member Qt implementations, so boxes_ and files_
// are never null afterwards.
Windows::Windows(const QString& highScorePath, MessageBoxes* boxes, FileDialogs* files)
    : highScore_(highScorePath), boxes_(boxes ? boxes : &realBoxes_), files_(files ? files : &realFiles_) {
  // The program ends by "Another time..." or by closing the setup dialog, never
  // because the main window closed while the dialog was hidden.
  QApplication::setQuitOnLastWindowClosed(false);
}

Windows::~Windows() {
  // QPointer does not own the main window, so it is deleted explicitly here; deleting a null
  // pointer does nothing.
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
}

frmqlmmain* Windows::MainWindow() const {
  return mainWindow_ && mainWindow_->IsOpen() ? mainWindow_.data() : nullptr;
}

frmqlmmain& Windows::OpenMainWindow() {
  // Only one adventure runs at a time: a previous main window that is still open is closed before
  // the new one is made and mainWindow_ is replaced.
  if (frmqlmmain* old = MainWindow()) old->close();
  auto* window = new frmqlmmain(*this);  // loading it sets up the new game
  mainWindow_ = window;
  CentreOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

void Windows::ViewLogs() {
  frmlog viewer(*this, dialog_.get());
  viewer.exec();
}

// The temporary file is deleted whether extracting or loading succeeded or not. An error from
// either step is shown in a box over the setup dialog instead of an empty viewer.
void Windows::ShowAbout() {
  // The About text travels inside the program and is read through a temporary file.
  const QString aboutFile = QStringLiteral("\\") + RandomLetters(8) + QStringLiteral(".4");
  frmlog viewer(*this, dialog_.get());
  viewer.setWindowTitle(QStringLiteral("About Quillmere"));
  viewer.HideFileButtons();
  QString error;
  if (Extract(QStringLiteral("ABOUT"), QStringLiteral("RTF"), aboutFile, &error)) {
    error = viewer.LoadFile(TempFilePath(aboutFile));
  }
  DeleteTempFile(aboutFile);
  if (!error.isEmpty()) {
    boxes_->Ask(dialog_.get(), QStringLiteral("The About text cannot be shown:\n") + error, MsgButtons::OKOnly,
                QStringLiteral("About Quillmere"));
    return;
  }
  viewer.exec();
}

frmEvent& Windows::EncounterWindow() {
  if (!encounter_) encounter_ = std::make_unique<frmEvent>(*this);
  return *encounter_;
}

frmEvent* Windows::ShownEncounterWindow() const {
  return encounter_ && encounter_->isVisible() ? encounter_.get() : nullptr;
}

frmDragon& Windows::DragonWindow() {
  if (!dragon_) {
    dragon_ = std::make_unique<frmDragon>(Art::DragonHoard());
    CentreOnScreen(*dragon_);
  }
  return *dragon_;
}

// The windows are hidden rather than deleted and remain owned here until the destructor. quit()
// then ends the event loop, so the run can return.
void Windows::EndProgram() {
  if (frmqlmmain* window = MainWindow()) window->hide();
  if (dialog_) dialog_->hide();
  QCoreApplication::quit();
}

}  // namespace qlm
