#include "support/Patience.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <exception>

namespace qlm::test {
namespace {

// The window as a failure message names it: its caption and its object name.
std::string Describe(const QWidget& window) {
  return '"' + window.windowTitle().toStdString() + "\" (" +
         (window.objectName().isEmpty() ? std::string(window.metaObject()->className())
                                        : window.objectName().toStdString()) +
         ')';
}

std::string RunningTest() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + '.' + test->name() : std::string("no test");
}

// Looks at the modal windows while each test runs. A window that stays the active
// modal one beyond the limit is closed, and the test fails; after that, within the
// same test, a modal window gets a few seconds only, so that a test that keeps
// opening them still ends soon.
class ModalWatchdog final : public ::testing::EmptyTestEventListener {
 public:
  ModalWatchdog() {
    timer_.setInterval(250);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    watched_ = nullptr;
    fired_ = false;
    timer_.start();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { timer_.stop(); }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != watched_.data()) {
      watched_ = modal;
      open_.start();
      return;
    }
    if (!modal) return;
    const int limit = fired_ ? 5'000 : kModalWindowLimitMs;
    if (open_.elapsed() < limit) return;
    fired_ = true;
    CloseModalWindows("it was still open after " + std::to_string(limit / 1000) +
                      " s with nobody to close it (a button that never showed, a click that missed?)");
  }

  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer open_;
  bool fired_ = false;
};

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int capMs) {
  const QDeadlineTimer deadline(capMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

void CloseModalWindows(const std::string& why) {
  std::string closed;
  // Each hide ends the exec() of its window once control is back in that loop; the
  // cap guards against a window that shows itself again at once.
  for (int i = 0; i < 16; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    closed += (closed.empty() ? "" : ", ") + Describe(*modal);
    modal->hide();
  }
  if (closed.empty()) return;
  ADD_FAILURE() << RunningTest() << ": closed the modal window " << closed << ": " << why;
}

void CheckInsideModal(const std::function<void()>& checks) {
  try {
    checks();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "inside a modal window: " << e.what();
  } catch (...) {
    ADD_FAILURE() << "inside a modal window: an exception";
  }
  if (::testing::Test::HasFailure()) CloseModalWindows("a check failed inside it");
}

ModalWindowWatch::ModalWindowWatch() : listener_(new ModalWatchdog) {
  ::testing::UnitTest::GetInstance()->listeners().Append(listener_);
}

ModalWindowWatch::~ModalWindowWatch() {
  // Taken back from gtest, which would delete it only after the application is gone.
  delete ::testing::UnitTest::GetInstance()->listeners().Release(listener_);
}

}  // namespace qlm::test
