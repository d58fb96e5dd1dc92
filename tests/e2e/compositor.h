// A Wayland desktop for one test: weston nested in the test's X server as one
// window of its own at the screen's top-left, almost covering it, with its
// desktop shell (which gives a new window the keyboard) and its socket in a
// private runtime directory. Its clients show inside that window, and the X
// tools reach them through it: xdotool's input goes to weston, which passes
// it on.
#pragma once

#include <memory>
#include <string>

#include "tests/e2e/desktop.h"
#include "tests/e2e/process.h"

namespace tessilon::e2e {

// The socket's name in the runtime directory.
inline constexpr const char* kCompositorSocket = "wayland-tessilon";

// A private Wayland runtime directory, of mode 0700 as one must be, removed
// with the object. Under /tmp, not in the test's folder: a socket's whole
// path must fit in 108 bytes.
class RuntimeDir {
 public:
  RuntimeDir();
  ~RuntimeDir();
  RuntimeDir(const RuntimeDir&) = delete;
  RuntimeDir& operator=(const RuntimeDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class Compositor {
 public:
  // Starts weston on `desktop`'s X server and waits until it takes clients
  // and its window is viewable, then leaves the pointer in it, at (0, 0).
  // Throws std::runtime_error if it does not come up in time.
  Compositor(const Desktop& desktop, const std::string& work_dir);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // The environment of one of its clients: no X display, no other driver.
  Environment client_environment() const {
    return on_wayland(runtime_dir_.path(), kCompositorSocket);
  }
  // Its window on the X server, which shows its whole output.
  WindowId window() const { return window_; }
  // Ends it as a crash would: its clients lose their connection.
  void stop();

 private:
  RuntimeDir runtime_dir_;
  std::string log_;
  std::unique_ptr<Child> weston_;
  WindowId window_ = 0;
};

}  // namespace tessilon::e2e
