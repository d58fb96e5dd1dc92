// The real program in a real window, driven as a user would drive it.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

// How long these tests wait for an end; how soon each end must come is the
// table of ends' concern (program_end.h).
constexpr milliseconds kEndWait{15000};

constexpr Rgb kBackground{192, 192, 192};
constexpr Rgb kOuterDark{128, 128, 128};
constexpr Rgb kInnerDark{64, 64, 64};
constexpr Rgb kInnerLight{223, 223, 223};
constexpr Rgb kOuterLight{255, 255, 255};

FrameOnShow frame_at_holder(const FrameOnShow& from, int by, int set) {
  const int position = position_after(from.position, by);
  return frame_of_holder(holder_of(set, position));
}

void expect_gone(ViewerSession& session) {
  EXPECT_TRUE(session.desktop().windows_named(kCaptionPattern).empty());
  EXPECT_FALSE(session.desktop().geometry(session.window()).has_value());
}

TEST(TheWindow, OpensCentredFixedAndRunsSetZeroInASunkenBoxTakingKeysAtOnce) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();
  const WindowId window = session.window();

  // Caption, size, centred position, and a frame offering only moving.
  EXPECT_EQ(desktop.property(window, "WM_NAME"), std::string("\"") + kCaption + "\"");
  EXPECT_EQ(desktop.property(window, "_NET_WM_NAME"), std::string("\"") + kCaption + "\"");
  const auto geometry = desktop.geometry(window);
  ASSERT_TRUE(geometry.has_value());
  EXPECT_EQ(geometry->width, kClientWidth);
  EXPECT_EQ(geometry->height, kClientHeight);
  EXPECT_NEAR(geometry->x, (kScreenWidth - kClientWidth) / 2, 1);
  EXPECT_NEAR(geometry->y, (kScreenHeight - kClientHeight) / 2, 1);
  const std::string size_hints = desktop.property(window, "WM_NORMAL_HINTS");
  EXPECT_NE(size_hints.find("minimum size: 454 by 503"), std::string::npos) << size_hints;
  EXPECT_NE(size_hints.find("maximum size: 454 by 503"), std::string::npos) << size_hints;
  // Functions: move only; decorations: border and title.
  EXPECT_EQ(desktop.property(window, "_MOTIF_WM_HINTS"), "0x3, 0x4, 0xa, 0x0, 0x0");
  // The icon: both colour pictures, and the two-colour one as bitmap and mask.
  const std::string icon = desktop.property(window, "_NET_WM_ICON");
  for (const char* picture : {"Icon (16 x 16)", "Icon (32 x 32)"}) {
    EXPECT_NE(icon.find(picture), std::string::npos) << picture << " missing in " << icon;
  }
  const std::string wm_hints = desktop.property(window, "WM_HINTS");
  for (const char* hint : {"bitmap id # to use for icon", "bitmap id # of mask for icon"}) {
    EXPECT_NE(wm_hints.find(hint), std::string::npos) << wm_hints;
  }

  // It runs: set 0, several positions, each frame whole and exact at (2, 2).
  expect_running_in_set(session, 0);

  // The first key, typed without a click, reaches the box: "/" stops it.
  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value()) << "the frame never stood after \"/\"";

  // The sunken border and the background row below the frame.
  const auto image = desktop.capture(window);
  ASSERT_TRUE(image.has_value());
  struct Pixel {
    int x, y;
    Rgb colour;
  };
  const Pixel kEdges[] = {
      {0, 0, kOuterDark},    {452, 0, kOuterDark},  {453, 0, kOuterLight}, {0, 1, kOuterDark},
      {1, 1, kInnerDark},    {451, 1, kInnerDark},  {452, 1, kInnerLight}, {453, 1, kOuterLight},
      {0, 502, kOuterDark},  {1, 502, kInnerDark},  {452, 502, kInnerLight},
      {453, 502, kOuterLight}, {0, 250, kOuterDark}, {1, 250, kInnerDark},
      {452, 250, kInnerLight}, {453, 250, kOuterLight},
  };
  for (const Pixel& p : kEdges) {
    EXPECT_EQ(image->at(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
  }
  int background = 0;
  for (int x = 2; x < 452; ++x) background += image->at(x, 502) == kBackground ? 1 : 0;
  EXPECT_EQ(background, 450) << "the client's bottom row is the box's background";

  // The README's screenshot: always the start-up frame (set 0, position 0),
  // stepped to with "*", so that each run writes the same bytes.
  if (const char* path = std::getenv("TESSILON_SCREENSHOT")) {
    std::optional<FrameOnShow> shown = stopped;
    for (int i = 0; i < kFramesPerSet && shown && shown->position != 0; ++i) {
      desktop.type("*");
      shown = session.wait_for_frame(frame_at(*shown, 1, 0), kChangeLimit);
    }
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(session.standing_frame(), frame_of_holder(holder_of(0, 0)));
    EXPECT_TRUE(desktop.save_png(window, path));
  }

  // An interrupt ends it as the program end does.
  session.program().signal(SIGINT);
  EXPECT_EQ(session.wait_for_end(kEndWait), 0);
  expect_gone(session);
}

TEST(Keys, StepStopSwitchSetsRunBothWaysAndEscEnds) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();

  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value());
  ASSERT_EQ(stopped->set, 0);

  // Each key while stopped, and the frame that must then stand.
  const KeyStep kSteps[] = {
      {"*", 1, 0}, {".", 2, 0}, {"/", 1, 0}, {" ", 1, 1}, {" ", 1, 0},
  };
  ASSERT_NO_FATAL_FAILURE(expect_key_steps(session, *stopped, kSteps));

  // Keys that type no command character change nothing.
  for (const char* key : {"Left", "F5", "Shift_L", "Return", "BackSpace", "Tab", "a", "KP_Enter"}) {
    desktop.key(key);
  }
  EXPECT_EQ(session.standing_frame(), (FrameOnShow{frame_at_holder(*stopped, 1, 0)}));

  struct Run {
    const char* keys;
    Direction direction;
  };
  const Run kRuns[] = {
      {"-", Direction::kBackwards}, {"+", Direction::kForwards},
      {"-", Direction::kBackwards}, {",", Direction::kForwards},
  };
  for (const Run& r : kRuns) {
    SCOPED_TRACE(std::string("after \"") + r.keys + "\"");
    desktop.type(r.keys);
    EXPECT_EQ(to_string(session.run_direction()), to_string(r.direction))
        << session.direction_samples();
  }

  desktop.key("Escape");
  EXPECT_EQ(session.wait_for_end(kEndWait), 0) << session.program_log();
  expect_gone(session);
}

TEST(Mouse, ClickThenMotionStepsAndTheNextClickResumesThenDoubleClickEnds) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();
  const auto geometry = desktop.geometry(session.window());
  ASSERT_TRUE(geometry.has_value());
  const int x = geometry->x + 200;
  const int y = geometry->y + 150;

  desktop.move_pointer(x, y);
  desktop.click(1);
  // Mode 1: the first motion (downwards) steps on and stops the run.
  desktop.move_pointer(x, y + 20);
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value());

  struct Motion {
    int dy;
    int by;  // positions from the stopped frame
  };
  const Motion kMotions[] = {{40, 1}, {30, 0}, {60, 1}, {70, 2}, {10, 1}};
  for (const Motion& m : kMotions) {
    SCOPED_TRACE("pointer to " + std::to_string(m.dy) + " below the click");
    desktop.move_pointer(x, y + m.dy);
    const auto shown = session.wait_for_frame(frame_at(*stopped, m.by, stopped->set), kChangeLimit);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(session.standing_frame(), shown);
  }

  // A drag that starts over the box goes on stepping outside the window;
  // released there it is no click, so mode 1 holds.
  struct Drag {
    const char* where;
    int to_y;
    int by;
  };
  const Drag kDrag[] = {
      {"above the window", geometry->y - 40, 0},
      {"below the window", geometry->y + kClientHeight + 40, 1},
  };
  desktop.press(1);
  for (const Drag& d : kDrag) {
    SCOPED_TRACE(std::string("dragged ") + d.where);
    desktop.move_pointer(x, d.to_y);
    const auto shown = session.wait_for_frame(frame_at(*stopped, d.by, stopped->set), kChangeLimit);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(session.standing_frame(), shown);
  }
  desktop.release(1);
  desktop.move_pointer(x, y + 100);
  const auto back = session.wait_for_frame(frame_at(*stopped, 0, stopped->set), kChangeLimit);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(session.standing_frame(), back) << "the release outside must not resume the run";

  // The next click puts back the run that the first one saved: it runs on.
  // (Its pace is now the mouse-step one, too quick to tell the direction by
  // sampling; the key test checks directions at the start-up pace.)
  desktop.click(1);
  std::set<int> positions;
  EXPECT_TRUE(wait_until(
      [&] {
        if (const auto frame = session.frame_now()) positions.insert(frame->position);
        return positions.size() >= 4;
      },
      kChangeLimit))
      << "the run did not resume";

  // A stopped state saved by a click is put back as stopped.
  desktop.type("/");
  const auto halted = session.standing_frame();
  ASSERT_TRUE(halted.has_value());
  desktop.click(1);
  desktop.move_pointer(x, y + 150);  // below the last height seen in mode 1
  const auto stepped = session.wait_for_frame(frame_at(*halted, 1, halted->set), kChangeLimit);
  ASSERT_TRUE(stepped.has_value());
  // A key in mode 1 starts a run; leaving mode 1 undoes it.
  desktop.type("+");
  positions.clear();
  EXPECT_TRUE(wait_until(
      [&] {
        if (const auto frame = session.frame_now()) positions.insert(frame->position);
        return positions.size() >= 4;
      },
      kChangeLimit))
      << "\"+\" did not start a run in mode 1";
  desktop.click(1);
  EXPECT_TRUE(session.standing_frame().has_value()) << "the saved stopped state must come back";

  desktop.click(1, 2);
  EXPECT_EQ(session.wait_for_end(kEndWait), 0) << session.program_log();
  expect_gone(session);
}

}  // namespace
}  // namespace tessilon::e2e
