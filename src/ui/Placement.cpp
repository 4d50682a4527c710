#include "ui/Placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace qlm {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void PutLabelsBeneath(QWidget& window) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  // Lowered from the last to the first, they keep their own order among themselves.
  for (auto it = labels.crbegin(); it != labels.crend(); ++it) (*it)->lower();
}

}  // namespace qlm
