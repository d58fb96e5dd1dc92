// The real program as a Wayland client of weston nested in the test's X
// server (compositor.h), with no X display of its own: it shows the right
// frames, takes keys without a click (weston's desktop shell gives a new
// window the keyboard) and the mouse, and ends as on X11. Its picture is
// found inside weston's window, pixel for pixel.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "tests/e2e/program_end.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kEndLimit{15000};

// Anything the program prints here is a fault, such as libdecor's complaint
// that its plugin, which draws the title bar, is missing.
constexpr const char* kQuiet =
    "the program printed something (the title bar's libdecor plugin: Debian "
    "libdecor-0-plugin-1-cairo)";

ProgramLaunch on_weston() { return ProgramLaunch{.on_wayland = true}; }

// The screen position `x`, `y` pixels from the picture's top-left corner.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

ScreenPoint on_picture(ViewerSession& s, int x, int y) {
  const auto g = s.desktop().geometry(s.window());
  EXPECT_TRUE(g.has_value());
  const PicturePlace at = s.picture_place();
  return g ? ScreenPoint{g->x + at.left + x, g->y + at.top + y} : ScreenPoint{};
}

// Weston draws the pointer into its output, over the picture: it rests on
// weston's panel while the frame is read. Coming back over the picture is
// one motion there, as one move of the X11 tests is.
void park_pointer(ViewerSession& s) { s.desktop().move_pointer(0, 0); }

TEST(Wayland, ShowsSetZeroRunningAndTakesKeysWithoutAClick) {
  ViewerSession session(on_weston());
  ASSERT_NE(session.window(), 0u) << session.program_log();
  Desktop& desktop = session.desktop();

  // It runs: set 0, several positions, each frame whole and exact.
  expect_running_in_set(session, 0);

  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value()) << "the first key did not reach the window";
  ASSERT_EQ(stopped->set, 0);
  const KeyStep kSteps[] = {{"*", 1, 0}, {"/", 0, 0}, {" ", 0, 1}, {"*", 1, 1}, {" ", 1, 0}};
  ASSERT_NO_FATAL_FAILURE(expect_key_steps(session, *stopped, kSteps));

  desktop.key("Escape");
  EXPECT_EQ(session.wait_for_end(kEndLimit), 0) << session.program_log();
  EXPECT_EQ(session.program_log(), "") << kQuiet;
}

TEST(Wayland, ClickThenMotionStepsAndADoubleClickEnds) {
  ViewerSession session(on_weston());
  ASSERT_NE(session.window(), 0u) << session.program_log();
  Desktop& desktop = session.desktop();
  const ScreenPoint click = on_picture(session, 200, 150);

  desktop.move_pointer(click.x, click.y);
  desktop.click(1);
  // Mouse-step mode: the first motion (downwards) steps on and stops the run.
  desktop.move_pointer(click.x, click.y + 20);
  park_pointer(session);
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value());
  struct Motion {
    int dy;  // below the click
    int by;  // positions from the stopped frame
  };
  const Motion kMotions[] = {{40, 1}, {30, 0}, {60, 1}};
  for (const Motion& m : kMotions) {
    SCOPED_TRACE("pointer to " + std::to_string(m.dy) + " below the click");
    desktop.move_pointer(click.x, click.y + m.dy);
    park_pointer(session);
    const auto shown = session.wait_for_frame(frame_at(*stopped, m.by, stopped->set), kChangeLimit);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(session.standing_frame(), shown);
  }

  desktop.move_pointer(click.x, click.y);
  desktop.click(1, 2);
  EXPECT_EQ(session.wait_for_end(kEndLimit), 0) << session.program_log();
  EXPECT_EQ(session.program_log(), "") << kQuiet;
}

void terminate(ViewerSession& s) { s.program().signal(SIGTERM); }

INSTANTIATE_TEST_SUITE_P(
    Wayland, ProgramEnds,
    testing::Values(
        Ending{.name = "terminate", .launch = on_weston(), .cause = terminate},
        Ending{.name = "terminate_stopped",
               .launch = on_weston(),
               .before = stop_the_animation,
               .cause = terminate},
        Ending{.name = "escape",
               .launch = on_weston(),
               .cause = [](ViewerSession& s) { s.desktop().key("Escape"); }},
        Ending{.name = "double_click",
               .launch = on_weston(),
               .before =
                   [](ViewerSession& s) {
                     const ScreenPoint p = on_picture(s, 200, 150);
                     s.desktop().move_pointer(p.x, p.y);
                   },
               .cause = [](ViewerSession& s) { s.desktop().click(1, 2); }},
        // As on X11: its own line and status, not a quiet end.
        Ending{.name = "compositor_lost",
               .launch = on_weston(),
               .cause = [](ViewerSession& s) { s.compositor()->stop(); },
               .status = 2,
               .lines = {"tessilon: the connection to the display was lost$"}},
        // No compositor behind WAYLAND_DISPLAY and no X display: the line
        // names both.
        Ending{.name = "no_compositor",
               .display = DisplayGiven::kNoCompositor,
               .status = 2,
               .lines = {R"(tessilon: cannot open a display \(DISPLAY is not set, )"
                         R"(WAYLAND_DISPLAY=wayland-tessilon\): .+)"},
               .within = milliseconds(5000)}),
    ending_name);

}  // namespace
}  // namespace tessilon::e2e
