// A real window manager on a test's X server, as a person always has one.
// Which one comes from TESSILON_E2E_WM, the name of its program (fluxbox,
// openbox, metacity, i3; CMake checks that they are there); without it the
// server stays bare.
#pragma once

#include <memory>
#include <string>

#include "tests/e2e/process.h"

namespace tessilon::e2e {

class WindowManager {
 public:
  // Starts the window manager named by TESSILON_E2E_WM on `display` and waits
  // until it manages the screen; nullptr without one. Throws
  // std::runtime_error if it is unknown, missing or does not come up.
  static std::unique_ptr<WindowManager> from_environment(const std::string& display,
                                                         const std::string& work_dir);

  WindowManager(const std::string& name, const std::string& display, const std::string& work_dir);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<Child> process_;
};

}  // namespace tessilon::e2e
