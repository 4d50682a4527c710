#pragma once
// The log viewer: reads "Blood-stained manuscripts" (or any RTF document) and prints
// them. It also shows the About text. A fresh viewer is made for every opening.

#include <QDialog>
#include <QPixmap>

class QPushButton;
class QTextEdit;

namespace qlm {

class Windows;

class frmlog final : public QDialog {
  Q_OBJECT

 public:
  frmlog(Windows& windows, QWidget* parent = nullptr);

  // For the About text: neither "Open Log" nor "Print Log" is offered.
  void HideFileButtons();
  // Shows an RTF file in the text box. An empty string on success, otherwise why not;
  // the box keeps what it showed before when the file cannot be read.
  QString LoadFile(const QString& path);

  void buttopen_Click();
  void buttprint_Click();
  void buttclose_Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Windows& windows_;
  QPixmap background_;
  QTextEdit* rtblog = nullptr;
  QPushButton* buttopen = nullptr;
  QPushButton* buttprint = nullptr;
  QPushButton* buttclose = nullptr;
  QString shownName_;  // the name of the log shown, without folder and extension
};

}  // namespace qlm
