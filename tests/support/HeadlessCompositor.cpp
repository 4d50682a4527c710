/*
 * Starts a private Weston compositor on its headless backend for tests that need a Wayland
 * display, and stops it again. The constructor makes a temporary runtime folder and forks a child
 * that runs Weston with its output logged in that folder. It then polls until the socket appears,
 * and only then points XDG_RUNTIME_DIR and WAYLAND_DISPLAY at it. Any failure leaves a message in
 * error_.
 */
#include "support/HeadlessCompositor.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qlm::test {

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

HeadlessCompositor::HeadlessCompositor() {
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/quillmere-wayland-XXXXXX";
  // mkdtemp fills in the XXXXXX of pattern in place.
  if (!::mkdtemp(pattern.data())) {
    error_ = "cannot make a runtime folder: " + std::string(std::strerror(errno));
    return;
  }
  folder_ = pattern;
  ::chmod(folder_.c_str(), 0700);
  const std::string socket = "wayland-quillmere";
  const std::string log = folder_ + "/weston.log";

  pid_ = ::fork();
  if (pid_ < 0) {
    error_ = "cannot start weston: " + std::string(std::strerror(errno));
    return;
  }
  if (pid_ == 0) {
    // Weston ends with this program, even one that ends without running destructors
    // or is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent ended before prctl ran, the child has already been handed to init and no
    // signal would ever come.
    if (::getppid() == 1) ::_exit(0);
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("DISPLAY");
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    const std::string socketOption = "--socket=" + socket;
    ::execlp("weston", "weston", "--backend=headless-backend.so", socketOption.c_str(), "--idle-time=0", "--no-config",
             static_cast<char*>(nullptr));
    // Reached only when execlp fails; 127 is the shell's code for a command it cannot run.
    std::fprintf(stderr, "cannot run weston: %s\n", std::strerror(errno));
    ::_exit(127);
  }

  // Weston makes its socket once it is ready for clients; a busy machine may take a while.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(folder_ + "/" + socket)) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is already reaped, so the destructor must not signal or wait for it.
      pid_ = -1;
      error_ = "weston ended before it was ready (scripts/setup.sh installs it):\n" + Read(log);
      return;
    }
    // The child still runs here and pid_ is kept, so the destructor ends it.
    if (std::chrono::steady_clock::now() > deadline) {
      error_ = "weston made no socket in 60 s:\n" + Read(log);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
}

HeadlessCompositor::~HeadlessCompositor() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    // The error_code form never throws, as a destructor must not.
    std::filesystem::remove_all(folder_, ignored);
  }
}

}  // namespace qlm::test
