#include "ui/Dialogs.h"

#include "records/LogFiles.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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

}  // namespace qlm
