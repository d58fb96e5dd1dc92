// The `MouseMove` handler: pace from the position, or single steps.
#include <limits>

#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"
#include "viewer/frame_delay.h"
#include "viewer/tessilon_description.h"

namespace tessilon::testing {
namespace {

// Passes 0 for the handler's two leading arguments, so every motion in these tests has the same
// values there.
void Move(Tessilon& window, float x, float y) { window.Picture1_MouseMove(0, 0, x, y); }

TEST(MouseMotion, ThePointerPositionSetsThePauseCount) {
  struct Case {
    int column, row;
    double k;
    std::int64_t counts;
  };
  // k is X × 30 × Y. At column 449, row 500 this is 14.849683 × 30 × 19.53125 ≈ 8700.99, which
  // CountTo turns into 8701. A single negative factor makes k negative and the count 0. A motion
  // in mode 0 leaves n and yyy empty.
  const Case cases[] = {
      {0, 0, 0.0, 1},          {200, 0, 0.0, 1},        {0, 400, 0.0, 1},
      {45, 50, 87.20, 88},     {112, 125, 542.60, 543}, {225, 250, 2180.09, 2181},
      {449, 250, 4350.49, 4351}, {225, 500, 4360.18, 4361}, {449, 500, 8700.99, 8701},
      {449, 763, 13277.71, 13278},
      {-10, 250, -96.89, 0},   // left of the box: no count at all
      {225, -10, -87.20, 0},
      {-10, -10, 3.88, 4},     // both negative: positive again
  };
  const WindowDescription& box = kTessilonDescription;
  for (const Case& c : cases) {
    ScriptedViewer v;
    Move(v.window, box.user_x(c.column), box.user_y(c.row));
    EXPECT_EQ(v.window.k.kind(), Kind::kFloat32);
    EXPECT_NEAR(v.window.k.number(), c.k, 0.01) << c.column << "," << c.row;
    EXPECT_EQ(CountTo(v.window.k), c.counts) << c.column << "," << c.row;
    EXPECT_TRUE(IsEmpty(v.window.n));
    EXPECT_TRUE(IsEmpty(v.window.yyy));
  }
}

TEST(MouseMotion, TheProductIsRoundedOnceToAFloat) {
  ScriptedViewer v;
  const float x = 14.849683f, y = 19.53125f;
  Move(v.window, x, y);
  // The expected value takes the product in double and rounds it to float only once at the end, so
  // a result rounded after each float multiplication fails whenever the two differ.
  EXPECT_EQ(v.window.k.number(), static_cast<double>(static_cast<float>(double(x) * 30.0 * double(y))));
}

TEST(MouseMotion, InModeOneEachMotionStepsByItsDirection) {
  ScriptedViewer v;
  v.window.nm = 1;
  v.window.k = StateValue::Float32(500.0f);
  struct Step {
    float y;
    int command;
    // Before the motion: leave mode 1, move in mode 0 (to Y = 1), enter again.
    bool reenter = false;
  };
  // A Y at or beyond the last mode-1 Y (larger is lower on screen) gives 2, and a smaller Y gives
  // -2. An empty yyy compares as 0, and an equal Y counts as 2.
  const Step steps[] = {
      {3.0f, 2},              // first motion: Y against an empty yyy, i.e. 0
      {3.0f, 2},              // sideways
      {3.0f - 0.0390625f, -2},  // one row up
      {10.0f, 2},
      {-0.5f, -2},
      {8.0f, 2},
      {5.0f, -2, true},  // against the 8 left from before, not the mode-0 Y or 0
      {5.5f, 2, true},
  };
  for (const Step& s : steps) {
    // Clicking out and back in restores the saved run state. A mode-0 move between the clicks
    // changes only k, so yyy still holds the last mode-1 Y.
    if (s.reenter) {
      v.window.Picture1_Click();
      Move(v.window, 5.0f, 1.0f);
      v.window.Picture1_Click();
      ASSERT_TRUE(Holds(v.window.nm, Kind::kInt16, 1));
    }
    Move(v.window, 5.0f, s.y);
    EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, s.command)) << "y " << s.y;
    EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 10000));
    EXPECT_TRUE(Holds(v.window.yyy, Kind::kFloat32, s.y));
  }
  EXPECT_TRUE(IsEmpty(v.window.m));
  EXPECT_TRUE(IsEmpty(v.window.l));
}

TEST(MouseMotion, AProductOutOfRangeIsAFloatingPointErrorAndKeepsK) {
  const float inf = std::numeric_limits<float>::infinity();
  // Products past float's range, and infinity times 0, raise kFloatingPoint before k is written,
  // so k keeps its 16-bit 123.
  const std::pair<float, float> bad[] = {{1e30f, 1e30f}, {-1e30f, 1e30f}, {inf, 0.0f}};
  for (auto [x, y] : bad) {
    ScriptedViewer v;
    v.window.k = StateValue::Int16(123);
    try {
      Move(v.window, x, y);
      ADD_FAILURE() << "no error for " << x << " x " << y;
    } catch (const ErrorRaised& raised) {
      EXPECT_EQ(raised.error.number, ErrorNumber::kFloatingPoint);
    }
    EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 123));
  }
}

TEST(MouseMotion, ManyMotionsInOnePassGiveOneStepAtTheNextTick) {
  ScriptedViewer v;
  v.platform.after_tick(1, {Click{}});
  std::vector<Event> flood;
  // The Ys cycle through 0 to 6, and each motion overwrites n. Only the last one counts: 9 against
  // 9999 % 7 = 3 gives 2 for the next tick.
  for (int i = 0; i < 10000; ++i) flood.push_back(MouseMove{1.0f, static_cast<float>(i % 7)});
  flood.push_back(MouseMove{1.0f, 9.0f});  // the last one moves down
  v.platform.after_tick(2, flood);
  // Both motions go up, so n is set to -2 twice but acts only once, at tick 4.
  v.platform.after_tick(3, {MouseMove{1.0f, 8.0f}, MouseMove{1.0f, 7.0f}});
  ASSERT_TRUE(v.run_ticks(4).finished);
  // Tick 3 steps once from the forward run's position; tick 4 once back.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3, 2}));
  EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 10000));
}

TEST(MouseMotion, MotionDuringTheFillingLeavesNoPaceButKeepsYInModeOne) {
  ScriptedViewer v;
  v.platform.at_call(3, {MouseMove{4.0f, 4.0f}, Click{}, MouseMove{4.0f, 6.0f}});
  v.platform.on_call = [&](int call) {
    // The start-up assignments after the filling reset k to 1000000 and n to 1, overwriting both
    // motions' pace and step. They leave yyy alone.
    if (call != kFillingCalls + 1) return;
    EXPECT_TRUE(Holds(v.window.k, Kind::kInt32, 1000000));
    EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, 1));
    EXPECT_TRUE(Holds(v.window.yyy, Kind::kFloat32, 6.0));
  };
  ASSERT_TRUE(v.run_ticks(1).finished);
}

}  // namespace
}  // namespace tessilon::testing
