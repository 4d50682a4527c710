#pragma once
// The splash screen, where the program starts. Making it sure the high-score file
// exists; the first click or key sends it away for good and opens the setup dialog.

#include <QWidget>

namespace qlm {

class Windows;

class frmSplash final : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(Windows& windows);

  // A click (key code 0) or a character key: the splash screen closes and the setup
  // dialog opens.
  void Form_KeyPress(int KeyAscii);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void FitCaptions();

  Windows& windows_;
  bool left_ = false;
};

}  // namespace qlm
