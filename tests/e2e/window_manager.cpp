#include "tests/e2e/window_manager.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tessilon::e2e {

using std::chrono::milliseconds;

std::unique_ptr<WindowManager> WindowManager::from_environment(const std::string& display,
                                                               const std::string& work_dir) {
  const char* wanted = std::getenv("TESSILON_E2E_WM");
  if (wanted == nullptr || *wanted == '\0') return nullptr;
  return std::make_unique<WindowManager>(wanted, display, work_dir);
}

namespace {

// The command that starts the desktop `name`, its settings written to the
// test's own directory, not the user's. Nothing is started for an unknown
// name.
std::vector<std::string> command_for(const std::string& name, const std::string& work_dir) {
  if (name == "openbox" || name == "metacity") return {name};
  if (name == "fluxbox") {
    // No wallpaper: without a program to set one, fluxbox puts up a dialog
    // that can take the focus.
    const std::string settings = work_dir + "/.fluxbox";
    mkdir(settings.c_str(), 0700);
    std::ofstream(settings + "/overlay") << "background: none\n";
    return {name};
  }
  if (name == "i3") {
    const std::string config = work_dir + "/i3.config";
    std::ofstream(config) << "# defaults only\n";
    return {name, "-c", config};
  }
  if (name == "openbox-focusnew-off") {
    // A new window gets the keyboard only if it asks for it.
    const std::string config = work_dir + "/openbox-rc.xml";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n"
                             "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                             "  <focus><focusNew>no</focusNew></focus>\n"
                             "</openbox_config>\n";
    return {"openbox", "--config-file", config};
  }
  throw std::runtime_error("unknown window manager: " + name);
}

}  // namespace

WindowManager::WindowManager(const std::string& name, const std::string& display,
                             const std::string& work_dir)
    : name_(name) {
  const std::vector<std::string> args = command_for(name, work_dir);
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
