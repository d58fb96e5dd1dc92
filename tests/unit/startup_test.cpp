// Filling the frame table, the initial state, and input that comes meanwhile.
#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

TEST(Startup, FillsTheTableByHolderNameAndSharesEachPicture) {
  ScriptedViewer v;
  bool checked_first_call = false;
  // When event call c comes, entries 0 to c are filled, so the 36 entries take 35 calls. Entry 0
  // is already on show before the first call.
  v.platform.on_call = [&](int call) {
    if (call != 1) return;
    checked_first_call = true;
    const auto& frames = v.window.frame_table();
    EXPECT_NE(frames[0], nullptr);
    EXPECT_NE(frames[1], nullptr);
    for (std::size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i], nullptr) << "entry " << i;
    EXPECT_EQ(v.platform.shown_holders(), std::vector<int>{18});  // entry 0 on show at once
  };
  ASSERT_TRUE(v.run_ticks(1).finished);
  EXPECT_TRUE(checked_first_call);

  const auto& frames = v.window.frame_table();
  // Set 0's entries come from holders 18 down to 1 and set 1's from 36 down to 19. Each entry must
  // point at the holder's own picture.
  const int holder_of_entry[] = {18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,
                                 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19};
  for (int entry = 0; entry < 36; ++entry) {
    EXPECT_EQ(frames[static_cast<std::size_t>(entry)], v.platform.holder_picture(holder_of_entry[entry]))
        << "entry " << entry;
  }
}

TEST(Startup, AssignsTheInitialStateAfter35EventCallsAndStartsForwards) {
  ScriptedViewer v;
  v.platform.on_call = [&](int call) {
    if (call != kFillingCalls + 1) return;  // the first pause
    // One million is outside the 16-bit range, so the start-up pace must be held as a 32-bit
    // value.
    EXPECT_TRUE(Holds(v.window.k, Kind::kInt32, 1000000));
    EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, 1));
    EXPECT_TRUE(Holds(v.window.hl, Kind::kInt16, 0));
    EXPECT_TRUE(Holds(v.window.updo, Kind::kInt16, 1));
    EXPECT_TRUE(IsEmpty(v.window.m));
    EXPECT_TRUE(IsEmpty(v.window.mm));
    EXPECT_TRUE(IsEmpty(v.window.nm));
  };
  ASSERT_TRUE(v.run_ticks(3).finished);
  // Entry 0 during the filling; the first tick shows entry 1 with no pause before it.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Startup, InputDuringTheFillingLeavesNothingOfKeysSetSwitchesOrPace) {
  ScriptedViewer v;
  v.platform.at_call(2, {Key('-'), Key(' '), MouseMove{7.0f, 9.0f}});
  v.platform.at_call(3, {Key(' '), Key(' ')});
  v.platform.on_call = [&](int call) {
    if (call == 3) {
      EXPECT_TRUE(Holds(v.window.hl, Kind::kInt16, 0));  // empty + empty
      EXPECT_TRUE(Holds(v.window.updo, Kind::kInt16, 1));
    }
    if (call == kFillingCalls + 1) {
      EXPECT_TRUE(Holds(v.window.k, Kind::kInt32, 1000000));
    }
  };
  ASSERT_TRUE(v.run_ticks(3).finished);
  // The frames match a run with no input at all, because the start-up assignments after the
  // filling leave n, hl, updo and k at their start-up values whatever the keys, spaces and motion
  // set.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Startup, EscOrDoubleClickDuringTheFillingEndsBeforeTheTableIsFull) {
  for (const Event& quit : {Event{KeyPress{27}}, Event{DblClick{}}}) {
    ScriptedViewer v;
    // The quit comes while entries 0 to 10 are filled. The '-' queued after it is never handled,
    // and the start-up assignments never run, so n stays empty.
    v.platform.at_call(10, {quit, Key('-')});
    const Outcome outcome = v.run_ticks(5);
    EXPECT_TRUE(outcome.ended);
    EXPECT_TRUE(v.platform.hidden());
    EXPECT_EQ(v.platform.calls(), 10);
    EXPECT_EQ(v.window.frame_table()[11], nullptr);
    EXPECT_EQ(v.platform.shown_entries(), std::vector<int>{0});
    EXPECT_TRUE(IsEmpty(v.window.n));  // nothing after the end ran
  }
}

TEST(Startup, KeyThenClickDuringTheFillingSurvivesInTheSavedRunState) {
  ScriptedViewer v;
  v.platform.at_call(4, {Key('-')});
  // The click copies the pending -1 into n1 and turns mode 1 on, and the motion sets yyy. None of
  // n1, nm or yyy is among the start-up assignments, so all three outlast the filling.
  v.platform.at_call(6, {Click{}, MouseMove{1.0f, 2.5f}});
  v.platform.after_tick(2, {Click{}});  // mode off: -1 comes back
  v.platform.on_call = [&](int call) {
    if (call == kFillingCalls + 1) {
      EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, 1));
      EXPECT_TRUE(Holds(v.window.n1, Kind::kInt16, -1));
      EXPECT_TRUE(Holds(v.window.yyy, Kind::kFloat32, 2.5));
    }
  };
  ASSERT_TRUE(v.run_ticks(4).finished);
  // Forwards in mode 1 until the click; then the backward run starts: two back.
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2, 0, 17}));
}

TEST(Startup, ClicksDuringTheFilling) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::vector<Event>>> filling;  // call, events
    std::vector<Event> after_tick_2;
    std::vector<int> entries;
    std::optional<int> n;  // after the run; nullopt: empty
    int nm;
  };
  // A lone click saves empty n, m and mm. When restored after tick 2, an empty n is no command, so
  // the frame stands at 2. A second click turns the mode off again, and the start-up n of 1 then
  // drives an ordinary forward run.
  const Case cases[] = {
      {"one click saves empty values; restored, they stand still",
       {{1, {Click{}}}}, {Click{}}, {0, 1, 2, 2, 2, 2}, std::nullopt, 0},
      {"two clicks in one call: mode 0, nothing outlasts the start-up assignments",
       {{1, {Click{}, Click{}}}}, {MouseMove{1.0f, 1.0f}}, {0, 1, 2, 3, 4, 5}, 1, 0},
      {"two clicks in different calls: the same",
       {{1, {Click{}}}, {20, {Click{}}}}, {MouseMove{1.0f, 1.0f}}, {0, 1, 2, 3, 4, 5}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedViewer v;
    for (const auto& [call, events] : c.filling) v.platform.at_call(call, events);
    v.platform.after_tick(2, c.after_tick_2);
    ASSERT_TRUE(v.run_ticks(5).finished);
    EXPECT_EQ(v.platform.shown_entries(), c.entries);
    // n is compared as a 16-bit value when a command is expected. Otherwise it must be empty, not
    // 0.
    EXPECT_TRUE(c.n ? Holds(v.window.n, Kind::kInt16, *c.n) : IsEmpty(v.window.n));
    EXPECT_TRUE(IsEmpty(v.window.m));
    EXPECT_TRUE(IsEmpty(v.window.mm));
    EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, c.nm));
  }
}

}  // namespace
}  // namespace tessilon::testing
