// The command rules, the show step and the pause, tick by tick.
#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

TEST(TickLoop, FollowsTheWorkedTraceFromStartUp) {
  ScriptedViewer v;
  v.platform.after_tick(5, {Key('-')});
  v.platform.after_tick(7, {Key('/')});
  v.platform.after_tick(8, {Key('*')});
  v.platform.after_tick(9, {Key(',')});
  v.platform.after_tick(11, {Key(' ')});

  struct After {
    std::optional<int> n, m, mm;
  };
  // After '-', tick 6 jumps two back, from 5 to 3, and leaves n 1 with m 1, a backward run. Next,
  // '/' only clears that run, '*' steps once to 3, and ',' jumps two on to 5, leaving mm 1, a
  // forward run. Finally, the space moves the run into set 1, so 6 + 18 + 1 gives 25.
  const std::vector<After> expected = {
      {1, {}, {}}, {1, {}, {}}, {1, {}, {}}, {1, {}, {}}, {1, {}, {}}, {1, 1, 0}, {1, 1, 0},
      {0, 0, 0},   {0, 0, 0},   {1, 0, 1},   {1, 0, 1},   {1, 0, 1},   {1, 0, 1},
  };
  const auto matches = [](const StateValue& value, std::optional<int> want) {
    return want ? Holds(value, Kind::kInt16, *want) : IsEmpty(value);
  };
  v.platform.on_call = [&](int call) {
    // Each tick ends in exactly one event call, so the tick number is the call count past the
    // filling.
    const int tick = call - kFillingCalls;
    if (tick < 1 || tick > 13) return;
    const After& want = expected[static_cast<std::size_t>(tick - 1)];
    EXPECT_TRUE(matches(v.window.n, want.n)) << "n after tick " << tick;
    EXPECT_TRUE(matches(v.window.m, want.m)) << "m after tick " << tick;
    EXPECT_TRUE(matches(v.window.mm, want.mm)) << "mm after tick " << tick;
  };
  ASSERT_TRUE(v.run_ticks(13).finished);
  EXPECT_EQ(v.platform.shown_entries(),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 2, 2, 3, 5, 6, 25, 26}));
}

TEST(TickLoop, StepCommandsStepWithoutARunFlagAndHoldWithOne) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, char>> keys;  // after tick, key
    int ticks;
    std::vector<int> entries;
  };
  // Positions wrap within a set of 18, so one back from 0 is 17 and two back is 16. A set switch
  // adds or removes 18, which makes position 0 of set 1 entry 18.
  const Case cases[] = {
      {"from the start-up run: back, back over 0, on, on",
       {{1, '/'}, {2, '/'}, {3, '*'}, {4, '.'}}, 5, {0, 1, 0, 17, 0, 1}},
      {"while stopped: -1 two back then backwards, 3 two on then forwards",
       {{1, '/'}, {2, '-'}, {4, '+'}}, 6, {0, 1, 0, 16, 15, 17, 0}},
      {"a flag set: the step command holds and stops",
       {{2, '+'}, {3, '*'}, {5, '-'}, {6, '/'}}, 8, {0, 1, 2, 4, 4, 4, 2, 2, 2}},
      {"-1 while running backwards: two back again", {{1, '-'}, {3, '-'}}, 5, {0, 1, 17, 16, 14, 13}},
      {"3 while running forwards: two on again", {{1, '+'}, {3, '+'}}, 5, {0, 1, 3, 4, 6, 7}},
      {"two commands in one pause: only the later acts", {{2, '-'}, {2, '/'}}, 4, {0, 1, 2, 1, 1}},
      {"a command typed twice before a tick acts once", {{1, '/'}, {2, '*'}, {2, '*'}}, 4, {0, 1, 0, 1, 1}},
      {"a set switch while stopped: the same position in the other set",
       {{1, '/'}, {2, ' '}, {3, ' '}}, 4, {0, 1, 0, 18, 0}},
      {"two spaces cancel, three switch", {{1, '/'}, {2, ' '}, {2, ' '}, {3, ' '}, {3, ' '}, {3, ' '}},
       4, {0, 1, 0, 0, 18}},
  };
  for (const Case& c : cases) {
    ScriptedViewer v;
    for (auto [tick, key] : c.keys) v.platform.after_tick(tick, {Key(key)});
    ASSERT_TRUE(v.run_ticks(c.ticks).finished) << c.what;
    EXPECT_EQ(v.platform.shown_entries(), c.entries) << c.what;
  }
}

TEST(TickLoop, EveryTickShowsAFrameAndPausesWithOneEventCall) {
  ScriptedViewer v;
  v.platform.after_tick(1, {Key('/')});
  ASSERT_TRUE(v.run_ticks(6).finished);
  // Entry 0 from the filling plus one frame for each of the six ticks, including those where the
  // position stands.
  EXPECT_EQ(v.platform.shown_entries().size(), 7u);  // also when the position stands
  EXPECT_EQ(v.platform.calls(), kFillingCalls + 6);
}

TEST(TickLoop, AnIndexOutsideTheTableIsARunTimeErrorAndShowsNothing) {
  ScriptedViewer v;
  v.platform.on_call = [&](int call) {
    // With hl 2, tick 3 computes the index 3 + 2 × 18 = 39, past the 36 entries, so the error
    // message must contain 39.
    if (call == kFillingCalls + 2) v.window.hl = 2;  // out of the handlers' reach
  };
  const Outcome outcome = v.run_ticks(5);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->number, ErrorNumber::kIndexOutOfRange);
  EXPECT_NE(outcome.error->message().find("39"), std::string::npos);
  EXPECT_EQ(v.platform.shown_entries().size(), 3u);
}

TEST(TickLoop, AFailedShowIsARunTimeErrorNamingTheDisplayBox) {
  ScriptedViewer v;
  v.platform.show_result = 7;
  const Outcome outcome = v.run_ticks(5);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->number, ErrorNumber::kOperationFailed);
  EXPECT_EQ(outcome.error->source, "Picture1");
  // The first show is entry 0's during the filling, before any event call, so its failure leaves
  // the call count at 0.
  EXPECT_EQ(v.platform.calls(), 0);  // the very first show failed
}

}  // namespace
}  // namespace tessilon::testing
