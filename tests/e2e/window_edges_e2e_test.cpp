// Edges of the real window that the scripted platform cannot show: where the
// mouse's Y = 0 lies, one activation however often the window is mapped and
// focused again, and input that comes while the frame table fills.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

// Whether the animation runs: four positions seen in turn.
bool runs(ViewerSession& session) {
  std::set<int> positions;
  return wait_until(
      [&] {
        if (const auto frame = session.frame_now()) positions.insert(frame->position);
        return positions.size() >= 4;
      },
      kChangeLimit);
}

// Fresh program, stopped with "/"; a click into mouse-step mode with `yyy`
// still empty; then one motion to a client row. Y = 0 is the frame's top
// row, client row 2: there the motion steps on; one row above, Y < 0 steps
// back.
struct FirstStep {
  int client_row;
  int by;
};

void PrintTo(const FirstStep& s, std::ostream* out) { *out << "client row " << s.client_row; }

class WhereYIsZero : public testing::TestWithParam<FirstStep> {};

TEST_P(WhereYIsZero, TheFirstMotionInMouseStepModeStepsByTheSignOfY) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();
  const auto geometry = desktop.geometry(session.window());
  ASSERT_TRUE(geometry.has_value());

  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value());
  desktop.move_pointer(geometry->x + 200, geometry->y + 150);
  desktop.click(1);
  desktop.move_pointer(geometry->x + 200, geometry->y + GetParam().client_row);
  const auto shown = session.wait_for_frame(frame_at(*stopped, GetParam().by, stopped->set), kChangeLimit);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(session.standing_frame(), shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, WhereYIsZero,
                         testing::Values(FirstStep{1, -1}, FirstStep{2, 1}),
                         [](const testing::TestParamInfo<FirstStep>& param_info) {
                           return "ClientRow" + std::to_string(param_info.param.client_row);
                         });

// The window is activated once: unmapping, mapping and focusing it again
// neither restarts the filling nor the run; the stopped frame stays, and the
// next command acts on it.
TEST(Activation, OnlyTheFirstCountsAcrossUnmapMapAndFocus) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();
  const std::string window = std::to_string(session.window());

  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value());
  for (int cycle = 1; cycle <= 3; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    for (const char* action : {"windowunmap", "windowmap", "windowfocus"}) {
      EXPECT_EQ(desktop.tool({"xdotool", action, "--sync", window}).status, 0) << action;
    }
    EXPECT_EQ(session.standing_frame(), stopped);
  }
  desktop.type("*");
  const auto stepped = session.wait_for_frame(frame_at(*stopped, 1, stopped->set), kChangeLimit);
  ASSERT_TRUE(stepped.has_value());
  EXPECT_EQ(session.standing_frame(), stepped);
}

// The file whose creation lets a held filling go on; not there yet.
std::string fresh_release_file() {
  const std::string release = work_dir_for_test() + "/release";
  std::remove(release.c_str());
  return release;
}

ProgramLaunch held_filling(const std::string& release) {
  return ProgramLaunch{.command = {TESSILON_HELD_FILLING, release}, .wait_for_first_frame = false};
}

// Waits until the window shows entry 0 with the filling held; the window, or
// 0 if it did not come to that.
WindowId wait_until_held(ViewerSession& session) {
  const WindowId window = session.wait_for_window(milliseconds(30000));
  if (window == 0) return 0;
  const bool held = session
                        .wait_for_frame([](const FrameOnShow& f) { return f == FrameOnShow{18, 0, 0}; },
                                        kChangeLimit)
                        .has_value();
  return held ? window : 0;
}

// A key, a motion and a click queued while the table fills. The real program
// fills it within milliseconds of showing the window, too quickly to type
// into from outside, so this runs it with the filling held after its first
// event processing call until the test has queued its input.
TEST(InputDuringTheFilling, TheKeyIsOverwrittenAndTheClickTurnsMouseStepModeOn) {
  const std::string release = fresh_release_file();
  ViewerSession session(held_filling(release));
  const WindowId window = wait_until_held(session);
  ASSERT_NE(window, 0u) << session.program_log();

  Desktop& desktop = session.desktop();
  const auto geometry = desktop.geometry(window);
  ASSERT_TRUE(geometry.has_value());
  const int x = geometry->x + 200;
  const int y = geometry->y + 150;
  desktop.move_pointer(x, y);
  desktop.type("/");  // -2, saved by the click, then overwritten by start-up
  desktop.click(1);   // mode 1 on
  std::ofstream{release};

  // Start-up's forward run, in mouse-step mode: the first motion steps once
  // and stops it; the next click puts back the saved -2: one back.
  EXPECT_TRUE(runs(session)) << "the key typed during the filling must leave nothing";
  desktop.move_pointer(x, y + 20);
  const auto stepped = session.standing_frame();
  ASSERT_TRUE(stepped.has_value()) << "the click during the filling must turn mouse-step mode on";
  desktop.click(1);
  EXPECT_TRUE(session.wait_for_frame(frame_at(*stepped, -1, stepped->set), kChangeLimit))
      << "the key saved by the click must come back";

  desktop.key("Escape");
  EXPECT_EQ(session.wait_for_end(milliseconds(10000)), 0);
}

// SIGTERM during the filling ends the program at its next event processing
// call, as in the tick loop: the held filling is let go at once after it.
TEST(InputDuringTheFilling, AnEndSignalEndsTheProgramAtTheNextEventCall) {
  const std::string release = fresh_release_file();
  ViewerSession session(held_filling(release));
  ASSERT_NE(wait_until_held(session), 0u) << session.program_log();

  session.program().signal(SIGTERM);
  const auto since = Clock::now();
  std::ofstream{release};
  EXPECT_EQ(session.program().wait(milliseconds(5000)), 0);
  EXPECT_LT(Clock::now() - since, milliseconds(1000));
  // Not cut off by the time limit on ends: ended by its own end.
  EXPECT_EQ(session.program_log(), "");
}

// Another program destroys the window while the filling is held: the next
// event processing call ends the program, with the window's own line and
// status.
TEST(InputDuringTheFilling, AWindowDestroyedMeanwhileEndsTheProgramWithItsStatus) {
  const std::string release = fresh_release_file();
  ViewerSession session(held_filling(release));
  const WindowId window = wait_until_held(session);
  ASSERT_NE(window, 0u) << session.program_log();

  EXPECT_EQ(session.desktop().tool({"xdotool", "windowclose", std::to_string(window)}).status, 0);
  const auto since = Clock::now();
  std::ofstream{release};
  EXPECT_EQ(session.program().wait(milliseconds(5000)), 3);
  EXPECT_LT(Clock::now() - since, milliseconds(1000));
  EXPECT_EQ(session.program_log(), "tessilon: the window was destroyed by another program\n");
}

}  // namespace
}  // namespace tessilon::e2e
