#include "tests/soak/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tessilon::soak {

std::string work_path(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(SOAK_WORK_DIR) / test->test_suite_name() / test->name();
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::string& name)
    : log_path_(work_path(name + ".log")),
      server_(work_path("xvfb.log")),
      desktop_(server_.display()) {
  program_ = std::make_unique<e2e::Child>(
      command,
      e2e::Environment{{"DISPLAY", server_.display()}, {"WAYLAND_DISPLAY", std::nullopt},
                       {"SDL_VIDEODRIVER", std::nullopt}},
      log_path_);
}

WindowId ProgramRun::wait_for_window(std::chrono::milliseconds limit) {
  WindowId window = 0;
  e2e::wait_until(
      [&] {
        if (!program_->running()) return true;
        const auto found = e2e::run_command({"xdotool", "search", "--onlyvisible", "--name", kCaptionPattern},
                                            e2e::Environment{{"DISPLAY", server_.display()}}, 5s);
        if (found.status == 0 && !found.out.empty()) window = std::stoul(found.out);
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
