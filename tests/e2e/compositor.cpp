#include "tests/e2e/compositor.h"

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tests/e2e/x_server.h"

namespace tessilon::e2e {

using std::chrono::milliseconds;

// Rows of the bare X screen left below weston's window: weston follows the
// pointer only once it has crossed into its window, and a window mapped
// under the pointer sees no crossing.
constexpr int kRowsOutside = 8;

RuntimeDir::RuntimeDir() {
  std::string pattern = "/tmp/tessilon-xdg-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;  // mkdtemp makes it 0700
}

RuntimeDir::~RuntimeDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Compositor::Compositor(const Desktop& desktop, const std::string& work_dir)
    : log_(work_dir + "/weston.log") {
  // The pixman renderer: exact pixels, no GPU. No weston.ini, no idle
  // blanking; an output as wide as the screen.
  const std::vector<std::string> args{"weston",
                                      "--backend=x11-backend.so",
                                      "--use-pixman",
                                      "--no-config",
                                      "--idle-time=0",
                                      "--width=" + std::to_string(kScreenWidth),
                                      "--height=" + std::to_string(kScreenHeight - kRowsOutside),
                                      std::string("--socket=") + kCompositorSocket};
  Environment environment{{"DISPLAY", desktop.display()},
                          {"XDG_RUNTIME_DIR", runtime_dir_.path()},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"HOME", work_dir},
                          {"XDG_CONFIG_HOME", work_dir + "/config"}};
  weston_ = std::make_unique<Child>(args, environment, log_);

  const std::string socket = runtime_dir_.path() + "/" + kCompositorSocket;
  const bool up = wait_until(
      [&] {
        if (!weston_->running()) return true;
        if (!std::filesystem::exists(socket)) return false;
        const auto found = desktop.windows_named("^Weston Compositor");
        if (!found.empty()) window_ = found.front();
        return window_ != 0;
      },
      milliseconds(20000), milliseconds(50));
  if (!up || !weston_->running()) {
    std::string message = "weston did not come up: ";
    message += read_file(log_);
    throw std::runtime_error(message);
  }
  desktop.move_pointer(0, kScreenHeight - 1);
  desktop.move_pointer(0, 0);
}

void Compositor::stop() {
  weston_->signal(SIGKILL);
  weston_->wait(milliseconds(5000));
}

Compositor::~Compositor() {
  // Asked first, so that it takes its own helper clients down with it.
  weston_->signal(SIGTERM);
  weston_->wait(milliseconds(5000));
}

}  // namespace tessilon::e2e
