// A private Xvfb for one test: a free display number chosen by the server
// itself, depth 24 (so colours come back exactly), no reset when the last
// client leaves; stopped by its process id. With TESSILON_E2E_WM set, a real
// window manager runs on it too (window_manager.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/e2e/window_manager.h"

namespace tessilon::e2e {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

class XServer {
 public:
  // Throws std::runtime_error if the server does not come up in time.
  // `extra_args` go to Xvfb as well (e.g. "-fp", "built-ins": no font files).
  explicit XServer(const std::string& log_path, const std::vector<std::string>& extra_args = {});

  const std::string& display() const { return display_; }  // ":N"
  // The window manager running on it, if any.
  const WindowManager* window_manager() const { return manager_.get(); }
  void stop();  // at once, by SIGKILL: the display is simply gone

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
  std::unique_ptr<WindowManager> manager_;  // goes before the server
};

}  // namespace tessilon::e2e
