/*
 * Finds the work area of a window's screen, or of the primary screen when the window has none yet,
 * and uses it to centre a window, test its fit and stack its labels.
 */
#include "ui/Placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qlm {

namespace {

QRect WorkArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void CentreOnScreen(QWidget& window) {
  const QRect area = WorkArea(window);
  if (area.isEmpty()) return;
  const QPoint centred = area.center() - QPoint(window.width() / 2, window.height() / 2);
  // std::max keeps the top-left corner inside the area: a 1200-pixel-tall window on a 1000-pixel
  // area at top 0 centres at y = 500 - 600 = -100 and is moved to 0.
  window.move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

bool FitsOnScreen(const QWidget& window) {
  const QRect area = WorkArea(window);
  const QSize size = window.isVisible() ? window.frameGeometry().size() : window.size();
  return area.isEmpty() || (size.width() <= area.width() && size.height() <= area.height());
}

void PutLabelsBeneath(QWidget& window) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  // Lowered from the last to the first, they keep their own order among themselves.
  for (auto it = labels.crbegin(); it != labels.crend(); ++it) (*it)->lower();
}

}  // namespace qlm
