#pragma once
// A Wayland compositor of a test program's own: Weston on its headless backend, with
// its socket in a private runtime folder, so that Qt's Wayland platform can be tested
// on a machine without a screen.

#include <string>

#include <sys/types.h>

namespace qlm::test {

class HeadlessCompositor {
 public:
  // Starts the compositor and waits for its socket; on success WAYLAND_DISPLAY and
  // XDG_RUNTIME_DIR name it, for this program and the programs it starts.
  HeadlessCompositor();
  // Ends the compositor and removes its folder.
  ~HeadlessCompositor();
  HeadlessCompositor(const HeadlessCompositor&) = delete;
  HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

  // Why the compositor is not running; empty when it is.
  const std::string& Error() const { return error_; }

 private:
  std::string folder_;
  pid_t pid_ = -1;
  std::string error_;
};

}  // namespace qlm::test
