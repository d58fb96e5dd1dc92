// Floods of input inside one pause: ten thousand motions with bursts of keys
// and clicks, all handled in the one event processing call at the end of the
// pause. The next tick sees only the last values stored, and moves the frame
// position by one step at most.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

constexpr int kMotions = 10000;

// Motions anywhere over the box, keys of every command, set switches and
// clicks, shuffled by a fixed seed. The clicks come in an even number, so
// the mode ends as it began; `switches` set switches are among the keys.
std::vector<Event> Mixture(std::uint32_t seed, int switches, int clicks) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(0.0f, 14.88f);
  std::uniform_real_distribution<float> y(0.0f, 29.84f);
  const char commands[] = {'-', '+', ',', '/', '*', '.', 'a', '0'};
  std::vector<Event> events;
  for (int i = 0; i < kMotions; ++i) events.push_back(MouseMove{x(random), y(random)});
  for (int i = 0; i < 500; ++i) events.push_back(Key(commands[i % std::size(commands)]));
  for (int i = 0; i < switches; ++i) events.push_back(Key(' '));
  for (int i = 0; i < clicks; ++i) events.push_back(Click{});
  std::shuffle(events.begin(), events.end(), random);
  return events;
}

std::vector<Event> Then(std::vector<Event> events, std::initializer_list<Event> tail) {
  events.insert(events.end(), tail.begin(), tail.end());
  return events;
}

TEST(EventFlood, AFloodEndingInAStepKeyGivesOneStepAndTheLastPace) {
  struct Case {
    const char* what;
    std::uint32_t seed;
    int switches;
    int clicks;
    std::vector<int> shown;  // start-up, then ticks 1 … 5
  };
  const Case cases[] = {
      // "/" with no run flag steps back once from entry 2, then stands.
      {"odd switches", 1, 2001, 0, {0, 1, 2, 19, 19, 19}},
      {"even switches", 2, 2000, 0, {0, 1, 2, 1, 1, 1}},
      {"clicks too", 3, 1001, 2000, {0, 1, 2, 19, 19, 19}},
  };
  for (const Case& c : cases) {
    ScriptedViewer v;
    v.platform.after_tick(2, Then(Mixture(c.seed, c.switches, c.clicks), {Key('/'), MouseMove{1.0f, 2.0f}}));
    ASSERT_TRUE(v.run_ticks(5).finished) << c.what;
    EXPECT_EQ(v.platform.shown_entries(), c.shown) << c.what;
    EXPECT_TRUE(Holds(v.window.k, Kind::kFloat32, 60.0)) << c.what;  // 1 × 30 × 2
    EXPECT_TRUE(v.window.nm == 0) << c.what;  // empty when no click came
    EXPECT_EQ(v.platform.calls(), kFillingCalls + 5) << c.what;
  }
}

TEST(EventFlood, AFloodEndingInMouseStepModeGivesOneStepByTheLastMotion) {
  struct Case {
    const char* what;
    float last_y;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"last motion up", 4.0f, {0, 1, 2, 1, 1}},
      {"last motion down", 6.0f, {0, 1, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    ScriptedViewer v;
    // After the mixture: a click turns the mode on, then motions alternate.
    std::vector<Event> flood = Then(Mixture(7, 0, 2000), {Click{}});
    for (int i = 0; i < kMotions; ++i) flood.push_back(MouseMove{3.0f, i % 2 == 0 ? 5.0f : 9.0f});
    flood.push_back(MouseMove{3.0f, 5.0f});
    flood.push_back(MouseMove{3.0f, c.last_y});
    v.platform.after_tick(2, flood);
    ASSERT_TRUE(v.run_ticks(4).finished) << c.what;
    EXPECT_EQ(v.platform.shown_entries(), c.shown) << c.what;
    EXPECT_TRUE(Holds(v.window.nm, Kind::kInt16, 1)) << c.what;
    EXPECT_TRUE(Holds(v.window.k, Kind::kInt16, 10000)) << c.what;
    EXPECT_TRUE(Holds(v.window.yyy, Kind::kFloat32, c.last_y)) << c.what;
  }
}

TEST(EventFlood, EscOrADoubleClickInsideAFloodEndsAtOnce) {
  const Event enders[] = {Key(27), DblClick{}};
  for (const Event& ender : enders) {
    ScriptedViewer v;
    std::vector<Event> flood = Then(Mixture(11, 1, 0), {ender});
    // Whatever follows the end is never handled.
    flood.push_back(Key(' '));
    flood.push_back(Key('-'));
    v.platform.after_tick(2, flood);
    const Outcome outcome = v.run_ticks(5);
    EXPECT_TRUE(outcome.ended);
    EXPECT_TRUE(v.platform.hidden());
    EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Holds(v.window.hl, Kind::kInt16, 1));  // the one switch before the end
  }
}

}  // namespace
}  // namespace tessilon::testing
