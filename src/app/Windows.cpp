#include "app/Windows.h"

#include "app/Dialog.h"
#include "board/frmqlmmain.h"
#include "events/frmDragon.h"
#include "media/Art.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace qlm {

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

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

Windows::Windows(const QString& highScorePath, MessageBoxes* boxes)
    : highScore_(highScorePath), boxes_(boxes ? boxes : &realBoxes_) {
  // The program ends by "Another time..." or by closing the setup dialog, never
  // because the main window closed while the dialog was hidden.
  QApplication::setQuitOnLastWindowClosed(false);
}

Windows::~Windows() {
  delete mainWindow_.data();
  dragon_.reset();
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
  if (frmqlmmain* old = MainWindow()) old->close();
  auto* window = new frmqlmmain(*this);  // loading it sets up the new game
  mainWindow_ = window;
  CentreOnScreen(*window);
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

frmDragon& Windows::DragonWindow() {
  if (!dragon_) {
    QImage picture(356, 451, QImage::Format_RGB32);  // the Dragon's picture arrives with the art
    picture.fill(QColor(120, 20, 10));
    dragon_ = std::make_unique<frmDragon>(picture);
    CentreOnScreen(*dragon_);
  }
  return *dragon_;
}

void Windows::EndProgram() {
  if (frmqlmmain* window = MainWindow()) window->hide();
  if (dialog_) dialog_->hide();
  QCoreApplication::quit();
}

}  // namespace qlm
