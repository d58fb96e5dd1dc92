#include "tests/e2e/window_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

struct Known {
  const char* name;
  const char* program;
  const char* package;  // Debian's
};

// Stacking with a frame of its own (fluxbox, openbox), GNOME's with the
// Motif hints honoured (metacity), and tiling (i3).
constexpr std::array<Known, 4> kKnown{{
    {"fluxbox", "fluxbox", "fluxbox"},
    {"openbox", "openbox", "openbox"},
    {"metacity", "metacity", "metacity"},
    {"i3", "i3", "i3-wm"},
}};

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> window_manager_wanted() {
  const char* wanted = std::getenv("TESSILON_E2E_WM");
  if (wanted == nullptr || *wanted == '\0') return std::nullopt;
  return std::string(wanted);
}

std::unique_ptr<WindowManager> WindowManager::from_environment(const std::string& display,
                                                               const std::string& work_dir) {
  const auto wanted = window_manager_wanted();
  if (!wanted) return nullptr;
  return std::make_unique<WindowManager>(*wanted, display, work_dir);
}

WindowManager::WindowManager(const std::string& name, const std::string& display,
                             const std::string& work_dir)
    : name_(name) {
  const Known* known = nullptr;
  for (const Known& k : kKnown) {
    if (name == k.name) known = &k;
  }
  if (known == nullptr) throw std::runtime_error("no window manager known as " + name);
  if (!on_path(known->program)) {
    throw std::runtime_error(std::string("need: ") + known->program + " (Debian: " +
                             known->package + "); run scripts/install-deps");
  }

  // Its settings and state go to the test's own directory, not the user's.
  std::vector<std::string> args{known->program};
  if (name == "fluxbox") {
    // No wallpaper: without a program to set one, fluxbox puts up a dialog
    // that can take the focus.
    const std::string settings = work_dir + "/.fluxbox";
    mkdir(settings.c_str(), 0700);
    std::ofstream(settings + "/overlay") << "background: none\n";
  }
  if (name == "i3") {
    const std::string config = work_dir + "/i3.config";
    std::ofstream(config) << "# defaults only\n";
    args.insert(args.end(), {"-c", config});
  }
  Environment environment = on_display(display);
  environment["HOME"] = work_dir;
  environment["XDG_CONFIG_HOME"] = work_dir + "/config";
  environment["XDG_CACHE_HOME"] = work_dir + "/cache";
  process_ = std::make_unique<Child>(args, environment, work_dir + "/" + name + ".log");

  // It manages the screen once it has named itself on the root window.
  const Environment on_server{{"DISPLAY", display}};
  const bool up = wait_until(
      [&] {
        if (!process_->running()) return true;
        const CommandResult check =
            run_command({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, on_server, milliseconds(5000));
        return check.status == 0 && check.out.find("window id #") != std::string::npos;
      },
      milliseconds(20000), milliseconds(50));
  if (!up || !process_->running()) {
    throw std::runtime_error(name + " did not come up: " + read_file(work_dir + "/" + name + ".log"));
  }
}

}  // namespace tessilon::e2e
