/*
 * Starts a private X server and then the program on its display, logging to a file under the
 * test's work directory. It also gives the soak and fault tests three helpers: resident memory
 * read from /proc, a wait for the captioned window, and xdotool chains.
 */
#include "tests/soak/program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tessilon::soak {

using namespace std::chrono_literals;

std::string work_path(const std::string& name) { return e2e::work_dir_for_test(SOAK_WORK_DIR) + "/" + name; }

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // Lines read like "VmRSS:   1234 kB"; stol skips the spaces after the six-character tag and
    // stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Members are built in declaration order, so the server exists before the desktop and the child
// that take its display name.
ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::string& name)
    : log_path_(work_path(name + ".log")),
      server_(work_path("xvfb.log")),
      desktop_(server_.display()) {
  program_ = std::make_unique<e2e::Child>(command, e2e::on_display(server_.display()), log_path_);
}

WindowId ProgramRun::wait_for_window(std::chrono::milliseconds limit) {
  WindowId window = 0;
  e2e::wait_until(
      [&] {
        // Ending the wait once the program has gone returns early with window still 0.
        if (!program_->running()) return true;
        const auto found = desktop_.windows_named(e2e::kCaptionPattern);
        if (!found.empty()) window = found.front();
        return window != 0;
      },
      limit, 100ms);
  return window;
}

void ProgramRun::xdotool(const std::vector<std::string>& chain) const {
  std::vector<std::string> args{"xdotool"};
  args.insert(args.end(), chain.begin(), chain.end());
  const e2e::CommandResult result = desktop_.tool(args);
  EXPECT_EQ(result.status, 0) << "xdotool: " << result.err;
}

}  // namespace tessilon::soak
