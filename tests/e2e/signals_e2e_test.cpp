// The end signals and the time limit's own alarm, at the start and while
// the program runs: what ends it, what does not, and what a program started
// with an end signal ignored keeps ignoring.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "tests/e2e/program_end.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

// Whether the process has its own handler for `signo` (the caught mask in
// /proc/PID/status).
bool catches(pid_t pid, int signo) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return ((mask >> (signo - 1)) & 1U) != 0;
  }
  return false;
}

// Sends `signo`, and checks that the animation goes on; Esc then ends it.
void goes_on_after(ViewerSession& s, int signo) {
  const auto before = s.frame_now();
  s.program().signal(signo);
  ASSERT_TRUE(before.has_value());
  EXPECT_TRUE(s.wait_for_frame([&](const FrameOnShow& f) { return f != *before; }, milliseconds(500)))
      << "the animation stopped";
  EXPECT_TRUE(s.program().running());
  s.desktop().key("Escape");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ProgramEnds,
    testing::Values(
        // From the moment its handler is there, before the display is opened,
        // SIGTERM is the program's end, not the signal's default death.
        Ending{.name = "terminate_at_start",
               .launch = ProgramLaunch{.wait_for_first_frame = false},
               .cause =
                   [](ViewerSession& s) {
                     const pid_t pid = s.program().pid();
                     ASSERT_TRUE(wait_until([&] { return catches(pid, SIGTERM); }, milliseconds(5000),
                                            milliseconds(0)));
                     s.program().signal(SIGTERM);
                   }},
        // Only the program's own timer ends it: anyone else's SIGALRM does not.
        Ending{.name = "stray_alarm",
               .cause = [](ViewerSession& s) { goes_on_after(s, SIGALRM); }},
        // Started with SIGINT ignored (a background job of a shell), it keeps
        // ignoring it.
        Ending{.name = "interrupt_ignored_from_the_start",
               .launch = ProgramLaunch{.command = {"sh", "-c", "trap '' INT; exec \"$0\"",
                                                   TESSILON_BINARY}},
               .cause = [](ViewerSession& s) { goes_on_after(s, SIGINT); }}),
    ending_name);

}  // namespace
}  // namespace tessilon::e2e
