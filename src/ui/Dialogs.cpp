#include "ui/Dialogs.h"

#include "records/LogFiles.h"
#include "ui/GameWindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace qlm {

namespace {

// A box sizes itself to its text, and a short text under a long title leaves the
// window manager too little room for the title: it is cut ("G... r"). The box is made
// at least as wide as its title in the title bar's font, with room beside it for the
// frame's icon and buttons.
void MakeRoomForTheTitle(QMessageBox& box, const QString& title) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const int width = metrics.horizontalAdvance(title) + 8 * metrics.height();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

MsgAnswer QtMessageBoxes::Ask(QWidget* parent, const QString& text, MsgButtons buttons, const QString& title) {
  QMessageBox box(parent);
  KeepFixedSize(box);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  MakeRoomForTheTitle(box, title);
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MsgAnswer::OK;
}

namespace {

// What both log dialogs share: the log filter, ".bsm" for a name without extension,
// and the folder they open in.
void SetUpLogDialog(QFileDialog& dialog, const QString& title, QFileDialog::AcceptMode mode,
                    QFileDialog::FileMode files, const QString& folder) {
  dialog.setWindowTitle(title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(files);
  // The pattern stays out of the translation: the files are the same in every language.
  dialog.setNameFilter(QCoreApplication::translate("qlm::FileDialogs", "Blood-stained manuscript") +
                       QStringLiteral(" (*.") + kLogSuffix + QLatin1Char(')'));
  dialog.setDefaultSuffix(kLogSuffix);
  dialog.setDirectory(folder);
}

}  // namespace

void SetUpSaveLogDialog(QFileDialog& dialog, const QString& folder) {
  SetUpLogDialog(dialog, QCoreApplication::translate("qlm::FileDialogs", "Save Log"), QFileDialog::AcceptSave,
                 QFileDialog::AnyFile, folder);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
}

void SetUpOpenLogDialog(QFileDialog& dialog, const QString& folder) {
  SetUpLogDialog(dialog, QCoreApplication::translate("qlm::FileDialogs", "Open Log"), QFileDialog::AcceptOpen,
                 QFileDialog::ExistingFile, folder);
}

namespace {

QString RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString LogFileToWrite(const QString& chosen, const std::function<bool(const QString&)>& mayReplace) {
  if (chosen.isEmpty()) return QString();
  const QFileInfo info(chosen);
  if (!info.suffix().isEmpty()) return chosen;  // the dialog asked about this very file
  const QString file = chosen + QLatin1Char('.') + kLogSuffix;
  if (QFileInfo::exists(file) && !mayReplace(file)) return QString();
  return file;
}

QString QtFileDialogs::SaveLog(QWidget* parent, const QString& folder) {
  QString start = folder;
  for (;;) {
    QFileDialog dialog(parent);
    SetUpSaveLogDialog(dialog, start);
    const QString chosen = RunFileDialog(dialog);
    if (chosen.isEmpty()) return QString();
    const QString file = LogFileToWrite(chosen, [parent](const QString& existing) {
      return QMessageBox::question(
                 parent, QCoreApplication::translate("qlm::FileDialogs", "Save Log"),
                 //: %1 is the file's name.
                 QCoreApplication::translate("qlm::FileDialogs", "%1 already exists.\nDo you want to replace it?")
                     .arg(QFileInfo(existing).fileName())) == QMessageBox::Yes;
    });
    if (!file.isEmpty()) return file;
    // Not to be replaced: the player chooses again, where he was.
    start = QFileInfo(chosen).absolutePath();
  }
}

QString QtFileDialogs::OpenLog(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent);
  SetUpOpenLogDialog(dialog, folder);
  return RunFileDialog(dialog);
}

bool QtFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QCoreApplication::translate("qlm::FileDialogs", "Print Log"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qlm
