// Another program destroys the window (as `xdotool windowclose` does): the
// program ends with one line and a status of its own, not Xlib's report.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_end.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

void destroy_window(ViewerSession& s) {
  EXPECT_EQ(s.desktop().tool({"xdotool", "windowclose", std::to_string(s.window())}).status, 0);
}

constexpr const char* kDestroyed = "tessilon: the window was destroyed by another program$";

// Stopped, the frame on show stays the same; it is drawn again all the same.
INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEnds,
    testing::Values(Ending{.name = "window_destroyed_running",
                           .cause = destroy_window,
                           .status = 3,
                           .lines = {kDestroyed}},
                    Ending{.name = "window_destroyed_stopped",
                           .before = stop_the_animation,
                           .cause = destroy_window,
                           .status = 3,
                           .lines = {kDestroyed}},
                    // Before it is first shown, while the pictures are read:
                    // timed from the start.
                    Ending{.name = "window_destroyed_before_shown",
                           .launch = ProgramLaunch{.command = {TESSILON_DESTROY_ON_CREATION,
                                                               "MORVADEN Tessilon", TESSILON_BINARY},
                                                   .wait_for_first_frame = false},
                           .status = 3,
                           .lines = {kDestroyed}}),
    ending_name);

}  // namespace
}  // namespace tessilon::e2e
