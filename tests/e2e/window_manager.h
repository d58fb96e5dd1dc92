// A real window manager on a test's X server, as a person always has one.
// Which one comes from TESSILON_E2E_WM: fluxbox, openbox, metacity or i3, or
// openbox-focusnew-off, an openbox that gives a new window the keyboard only
// when the window asks for it (CMake checks that the programs are there);
// without it the server stays bare.
#pragma once

#include <memory>
#include <string>

#include "tests/e2e/process.h"

namespace tessilon::e2e {

class WindowManager {
 public:
  // Starts the window manager named by TESSILON_E2E_WM on `display` and waits
  // until it manages the screen; nullptr without one. Throws
  // std::runtime_error if it is unknown (before starting anything), missing
  // or does not come up.
  static std::unique_ptr<WindowManager> from_environment(const std::string& display,
                                                         const std::string& work_dir);

  WindowManager(const std::string& name, const std::string& display, const std::string& work_dir);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<Child> process_;
};

}  // namespace tessilon::e2e
