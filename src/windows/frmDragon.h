#pragma once
// The dragon window: shown when the Dragon wakes, gone again at a click (left button)
// on its picture or at any character key. A click on its caption line does nothing.

#include <QDialog>
#include <QImage>
#include <QPixmap>

class QLabel;

namespace qlm {

class frmDragon final : public QDialog {
  Q_OBJECT

 public:
  explicit frmDragon(const QImage& picture, QWidget* parent = nullptr);

  // A character key (the clicks on the window pass 0): the window hides.
  void Form_KeyPress(int KeyAscii);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap picture_;  // drawn for the window's screen
  QLabel* WakeCaption = nullptr;
  bool pressed_ = false;  // the left button went down on the picture
};

}  // namespace qlm
