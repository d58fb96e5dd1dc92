// What the real program sends to the window system while its frame stands:
// nothing, however fast it ticks, until an expose asks for the window again.
// Another client paints a mark into the window; a frame sent again would
// cover it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

constexpr Rgb kMark{1, 2, 3};  // in no frame's palette
constexpr int kMarkX = 150;    // client pixels, inside the frame
constexpr int kMarkY = 200;
constexpr int kMarkSize = 20;
constexpr milliseconds kWatchTime{500};
constexpr milliseconds kRepairLimit{5000};

bool mark_on_show(const ScreenImage& image) {
  for (int y = kMarkY; y < kMarkY + kMarkSize; ++y) {
    for (int x = kMarkX; x < kMarkX + kMarkSize; ++x) {
      if (!(image.at(x, y) == kMark)) return false;
    }
  }
  return true;
}

struct Standing {
  const char* name;
  // Brings the frame to a stand, the pointer on the box's top row (k = 0,
  // the fastest ticks) or in it.
  std::function<void(ViewerSession&, const Geometry&)> stand;
};

void PrintTo(const Standing& standing, std::ostream* out) { *out << standing.name; }

class AStandingFrame : public testing::TestWithParam<Standing> {};

TEST_P(AStandingFrame, IsNotSentAgainUntilAnExposeAsksForIt) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  Desktop& desktop = session.desktop();
  const WindowId window = session.window();
  const auto geometry = desktop.geometry(window);
  ASSERT_TRUE(geometry.has_value());
  GetParam().stand(session, *geometry);
  const auto standing = session.standing_frame();
  ASSERT_TRUE(standing.has_value()) << "the frame never stood still";

  const std::string id = std::to_string(window);
  const CommandResult marked =
      desktop.tool({TESSILON_WINDOW_PAINT, "mark", id, std::to_string(kMarkX),
                    std::to_string(kMarkY), std::to_string(kMarkSize), std::to_string(kMarkSize)});
  ASSERT_EQ(marked.status, 0) << marked.err;
  std::this_thread::sleep_for(kWatchTime);  // thousands of ticks
  const auto watched = desktop.capture(window);
  ASSERT_TRUE(watched.has_value());
  EXPECT_TRUE(mark_on_show(*watched)) << "the standing frame was sent again";
  EXPECT_EQ(session.frame_now(), std::nullopt) << "the mark is part of what is on show";

  // An expose: the whole box is drawn again, the same frame without the mark.
  const CommandResult exposed = desktop.tool({TESSILON_WINDOW_PAINT, "expose", id});
  ASSERT_EQ(exposed.status, 0) << exposed.err;
  EXPECT_TRUE(session.wait_for_frame([&](const FrameOnShow& f) { return f == *standing; },
                                     kRepairLimit))
      << "the expose was not repaired";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AStandingFrame,
    testing::Values(Standing{"stopped",
                             [](ViewerSession& s, const Geometry& g) {
                               s.desktop().move_pointer(g.x + 100, g.y + 2);
                               s.desktop().move_pointer(g.x + 101, g.y + 2);
                               s.desktop().type("/");
                             }},
                    Standing{"mouse_step_mode_without_motion",
                             [](ViewerSession& s, const Geometry& g) {
                               s.desktop().move_pointer(g.x + 100, g.y + 100);
                               s.desktop().click(1);
                               // One step down, then the pointer rests.
                               s.desktop().move_pointer(g.x + 100, g.y + 101);
                             }}),
    [](const testing::TestParamInfo<Standing>& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace tessilon::e2e
