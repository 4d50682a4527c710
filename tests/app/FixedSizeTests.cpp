// The windows of fixed size stay at their size whatever the window system asks: a
// title bar drawn by the toolkit (Qt's own on Wayland) offers maximise on every
// window, and a window that then keeps another size than the one the compositor gave
// it ends the program there.

#include "WindowsFixture.h"

#include "windows/frmDragon.h"
#include "windows/frmSplash.h"
#include "windows/frmlog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace qlm::test {
namespace {

using FixedSizeTest = WindowsTest;

// Asks for a large state as the title bar's button does, and waits until the window
// is back in the normal state at its own size.
void ExpectBackAtItsSize(QWidget& window, Qt::WindowState state) {
  SCOPED_TRACE(window.objectName().toStdString() + (state == Qt::WindowMaximized ? " maximised" : " full screen"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QSize size = window.size();
  ASSERT_EQ(window.minimumSize(), window.maximumSize()) << "a window of fixed size";
  QWindow& handle = *window.windowHandle();
  handle.setWindowStates(state);
  const auto settled = [&] {
    return handle.windowStates() == Qt::WindowNoState && window.size() == size && handle.maximumSize() == size &&
           handle.minimumSize() == size;
  };
  EXPECT_TRUE(QTest::qWaitFor(settled, 20000))
      << "state " << int(handle.windowStates()) << ", " << window.width() << " x " << window.height();
  EXPECT_TRUE(window.isVisible());
}

TEST_F(FixedSizeTest, EveryGameWindowComesBackToItsSizeAndOffersNoMaximise) {
  frmSplash splash(*windows_);
  frmlog viewer(*windows_, &SetupDialog());
  std::vector<QWidget*> shown = {
      &splash, &SetupDialog(), &EnterDungeon(), &windows_->EncounterWindow(), &windows_->DragonWindow(), &viewer};
  for (QWidget* window : shown) {
    window->show();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << window->objectName().toStdString();
    ExpectBackAtItsSize(*window, Qt::WindowMaximized);
    ExpectBackAtItsSize(*window, Qt::WindowFullScreen);
    window->hide();
  }
}

TEST_F(FixedSizeTest, AMessageBoxComesBackToItsSize) {
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ExpectBackAtItsSize(*box, Qt::WindowMaximized);
    checked = true;
    box->accept();
  });
  QtMessageBoxes().Ask(&SetupDialog(), QStringLiteral("Do you want to exit Dungeon?"), MsgButtons::OKOnly,
                       QStringLiteral("Tower"));
  EXPECT_TRUE(checked);
}

// A short text under a long title: the box leaves the window manager room for the
// whole title beside the frame's buttons.
TEST_F(FixedSizeTest, AMessageBoxIsWiderThanItsTitle) {
  const QString title = QStringLiteral("A title far longer than the text of its box");
  int width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
    width = box->width();
    box->accept();
  });
  QtMessageBoxes().Ask(&SetupDialog(), QStringLiteral("Yes."), MsgButtons::OKOnly, title);
  const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  EXPECT_GT(width, metrics.horizontalAdvance(title) + 4 * metrics.height());
}

}  // namespace
}  // namespace qlm::test
