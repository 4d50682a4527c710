#pragma once
// Waiting in tests. A test checks what happens, not how fast: it waits for what it
// expects with a cap far beyond what an idle machine needs, so that a busy machine or
// the sanitizers never fail it, while a fault still ends in a failure, not in a hang.
// A modal window runs an event loop of its own; one that nobody closes would hold the
// test until CTest kills it, so a watchdog closes it and fails the test by name.

#include <functional>
#include <string>

namespace testing {
class TestEventListener;
}

namespace qlm::test {

// The cap on waiting for something that takes a moment on an idle machine.
inline constexpr int kPatienceMs = 30'000;
// How long a modal window may stay open before the watchdog closes it and fails the
// running test: longer than any wait above, shorter than CTest's timeout.
inline constexpr int kModalWindowLimitMs = 60'000;

// Runs the event loop until `done` holds or `capMs` has passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int capMs = kPatienceMs);

// Closes every open modal window, which ends the exec() it runs in, and records a
// failure of the running test that names the windows and says why.
void CloseModalWindows(const std::string& why);

// Runs `checks` where a modal window waits for the player (a timer callback inside
// its exec()). A check that fails or throws there closes the modal windows, so that
// their exec() returns and the test ends with the failure instead of waiting for ever.
void CheckInsideModal(const std::function<void()>& checks);

// The watchdog over modal windows, for every test of the program while it lives (the
// test main keeps one, made after the application and gone before it).
class ModalWindowWatch {
 public:
  ModalWindowWatch();
  ~ModalWindowWatch();
  ModalWindowWatch(const ModalWindowWatch&) = delete;
  ModalWindowWatch& operator=(const ModalWindowWatch&) = delete;

 private:
  ::testing::TestEventListener* listener_;
};

}  // namespace qlm::test
