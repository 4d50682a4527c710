#include "windows/frmDragon.h"

#include "windows/Help.h"

#include "media/Art.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"
#include "ui/Placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace qlm {

namespace {

// The caption line keeps its clicks to itself, so they never reach the window.
class CaptionLine final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

frmDragon::frmDragon(const QImage& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      picture_(Art::Pixmap(picture, devicePixelRatioF())) {
  MakeGameWindow(*this);
  setObjectName(QStringLiteral("frmDragon"));
  setWindowTitle(QStringLiteral(" "));
  setAccessibleName(tr("The Dragon wakes up!"));
  setModal(true);
  // 5355 x 7410 twips.
  setFixedSize(357, 494);
  UseColours(*this, Surface::DragonCaption);

  WakeCaption = new CaptionLine(tr("The Dragon wakes up!"), this);
  WakeCaption->setObjectName(QStringLiteral("Label1"));
  WakeCaption->setGeometry(0, 454, 357, 37);  // in twips: at 0, 6810, 5355 x 555
  WakeCaption->setAlignment(Qt::AlignCenter);
  QFont font(kWindowFont);
  font.setPointSizeF(9.75);
  font.setBold(true);
  WakeCaption->setFont(font);
  PutLabelsBeneath(*this);
}

void frmDragon::Form_KeyPress(int) { hide(); }

// A click is the left button pressed and released on the picture.
void frmDragon::mousePressEvent(QMouseEvent* e) {
  e->accept();
  pressed_ = e->button() == Qt::LeftButton;
}

void frmDragon::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click) Form_KeyPress(0);  // Form_Click
}

void frmDragon::keyPressEvent(QKeyEvent* e) {
  if (Help::Asked(*e)) {
    e->accept();
    Help::Open(*this, tr("Keys in the dragon window"),
               {{tr("Any character key"), tr("sends the Dragon away, as a click on the picture does")}, Help::F1()});
    return;
  }
  // Only keys that type a character send the Dragon away (Enter and Escape among them).
  if (e->text().isEmpty()) {
    e->ignore();
    return;
  }
  e->accept();
  Form_KeyPress(e->text().at(0).unicode());
}

void frmDragon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

}  // namespace qlm
