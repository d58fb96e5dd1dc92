// The `Click` and `DblClick` handlers: mouse-step mode and the program end.
#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

TEST(MouseClicks, SteppingInterruptsABackwardRunOnlyWhileTheModeLasts) {
  ScriptedViewer v;
  v.platform.after_tick(12, {Key('-')});                   // tick 13 shows position 10
  v.platform.after_tick(13, {Click{}});                    // 1: save, mode 1
  v.platform.after_tick(14, {MouseMove{2.0f, 5.0f}});      // 3: n = 2
  v.platform.after_tick(15, {MouseMove{2.0f, 6.0f}});      // 5: down
  v.platform.after_tick(16, {MouseMove{2.0f, 4.0f}});      // 6: up
  v.platform.after_tick(17, {Click{}});                    // 7: restore
  struct Row {
    int tick;
    int nm, n, m, mm;
  };
  // Each row is checked at that tick's pause. The first motion's step arrives while the backward
  // flag m is set, so it only clears the run and tick 15 stands at 9. Ticks 16 and 17 then step
  // once each. After the restoring click, the saved run goes on backwards from 9.
  const Row rows[] = {
      {14, 1, 1, 1, 0}, {15, 1, 0, 0, 0}, {16, 1, 0, 0, 0}, {17, 1, 0, 0, 0}, {18, 0, 1, 1, 0},
  };
  v.platform.on_call = [&](int call) {
    for (const Row& r : rows) {
      if (call != kFillingCalls + r.tick) continue;
      EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, r.nm)) << "tick " << r.tick;
      EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, r.n)) << "tick " << r.tick;
      EXPECT_TRUE(Holds(v.window.m, Kind::kInt16, r.m)) << "tick " << r.tick;
      EXPECT_TRUE(Holds(v.window.mm, Kind::kInt16, r.mm)) << "tick " << r.tick;
    }
  };
  ASSERT_TRUE(v.run_ticks(20).finished);
  const std::vector<int> entries = v.platform.shown_entries();
  const std::vector<int> from_tick_13(entries.begin() + 13, entries.end());
  EXPECT_EQ(from_tick_13, (std::vector<int>{10, 9, 9, 10, 9, 8, 7, 6}));
  EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 10000));  // the pace stays until a motion in mode 0
}

TEST(MouseClicks, TheFirstClickSavesTheStartUpRunWithItsEmptyFlags) {
  ScriptedViewer v;
  v.platform.after_tick(1, {Click{}});
  v.platform.after_tick(2, {MouseMove{1.0f, 1.0f}});
  v.platform.after_tick(4, {Click{}});
  ASSERT_TRUE(v.run_ticks(6).finished);
  EXPECT_TRUE(Holds(v.window.n1, Kind::kInt16, 1));
  // Start-up never assigns m or mm, so the copies the first click saves are empty too.
  EXPECT_TRUE(IsEmpty(v.window.mm1));
  EXPECT_TRUE(IsEmpty(v.window.m1));
  EXPECT_TRUE(IsEmpty(v.window.m));  // the start-up run came back as it was
  // Tick 3 is the single forward step from 2 and tick 4 stands. Ticks 5 and 6 run forwards again
  // from the restored n of 1.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3, 3, 4, 5}));
}

TEST(MouseClicks, APendingKeyIsSavedAndCarriedOutAgainOnRestore) {
  ScriptedViewer v;
  v.platform.after_tick(3, {Key('-'), Click{}});  // -1 stays in n and is saved in n1
  v.platform.after_tick(5, {Click{}});            // -1 comes back: two back again
  ASSERT_TRUE(v.run_ticks(7).finished);
  // -1 moves two back and then runs backwards, so 3 becomes 1 and then 0. Restored after tick 5,
  // it moves two back again, from 0 round to 16, because positions wrap within a set of 18.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3, 1, 0, 16, 15}));
}

TEST(MouseClicks, RestoringOverwritesAPendingStepCommand) {
  ScriptedViewer v;
  v.platform.after_tick(2, {Click{}});
  v.platform.after_tick(3, {MouseMove{1.0f, 1.0f}, Click{}});  // the step never reaches a tick
  ASSERT_TRUE(v.run_ticks(5).finished);
  // The second click restores n from n1, the start-up 1, before the step's 2 is read, so the
  // forward run goes on unbroken.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(MouseClicks, TwoClicksInOnePauseLeaveModeAndRunStateButNotPace) {
  ScriptedViewer v;
  v.platform.after_tick(2, {Key('-')});
  // The move between the clicks falls in mode 1. It sets yyy and the 10000 pace, but its step is
  // replaced by the restored -1, so tick 3 goes two back from 2 to 0.
  v.platform.after_tick(3, {Click{}, MouseMove{1.0f, 3.5f}, Click{}});
  ASSERT_TRUE(v.run_ticks(5).finished);
  EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, 0));
  EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 10000));
  EXPECT_TRUE(Holds(v.window.yyy, Kind::kFloat32, 3.5));
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 0, 17, 16}));  // still backwards
}

TEST(MouseClicks, ADoubleClickSwitchesTheModeThenEnds) {
  ScriptedViewer v;
  // The click turns mode 1 on, and the double click then ends the program. The '-' after it is
  // never handled, so n stays 1 and no frame follows tick 2's.
  v.platform.after_tick(2, {Click{}, DblClick{}, Key('-')});
  const Outcome outcome = v.run_ticks(10);
  EXPECT_TRUE(outcome.ended);
  EXPECT_TRUE(v.platform.hidden());
  EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, 1));
  EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, 1));
  EXPECT_EQ(v.platform.shown_entries().size(), 3u);
}

}  // namespace
}  // namespace tessilon::testing
