// Ends while another client holds the X server: the program sees its input
// but none of its requests is answered until the server is let go. Every end
// is bounded from the moment it is decided, so these are over within the end
// limit all the same, with the line that says why.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>

#include "tests/e2e/program_end.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

constexpr const char* kHeldFor = "4000";
// Ample for the grab to be taken; counted in the end's time all the same.
constexpr milliseconds kGrabInPlace{200};

// Starts the grab in the background, where it lets go by itself; returns
// once it is in place.
void hold_server(ViewerSession& s, const std::string& input) {
  const std::string command = std::string("'") + TESSILON_SERVER_GRAB + "' " + kHeldFor + " " +
                              input + " >/dev/null 2>&1 &";
  EXPECT_EQ(s.desktop().tool({"sh", "-c", command}).status, 0);
  std::this_thread::sleep_for(kGrabInPlace);
}

INSTANTIATE_TEST_SUITE_P(
    HeldServer, ProgramEnds,
    testing::Values(
        Ending{.name = "escape",
               .before = stop_the_animation,
               .cause = [](ViewerSession& s) { hold_server(s, "key Escape"); },
               .lines = {kEndedWithoutWaiting}},
        Ending{.name = "terminate",
               .cause =
                   [](ViewerSession& s) {
                     hold_server(s, "");
                     s.program().signal(SIGTERM);
                   },
               .lines = {kEndedWithoutWaiting}}),
    ending_name);

}  // namespace
}  // namespace tessilon::e2e
