// The real program under a minute of random input: keys (never Esc), pointer
// motion, clicks and set switches, in seeded random order. It must keep
// running without its resident memory growing, and end by Esc with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using namespace std::chrono_literals;

long env_number(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::stol(value) : fallback;
}

// Typed keys: the commands, the set switch, and keys that do nothing. No
// modifier: Ctrl+[ would type Esc.
const std::vector<std::string> kKeys = {
    "plus",  "minus", "asterisk", "slash",  "comma",  "period", "space", "space",
    "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "a", "Z", "5", "Return",
    "BackSpace", "Tab", "Left", "F5", "equal", "underscore",
};

// Two presses at one spot within half a second make a double-click, which
// ends the program: clicks are kept further apart than that.
constexpr auto kClickGap = 800ms;
constexpr int kActionsPerChain = 40;

TEST(Soak, AMinuteOfRandomInputLeavesItRunningWithoutGrowingThenEscEndsIt) {
  const long seconds = env_number("TESSILON_SOAK_SECONDS", 60);
  const auto seed = static_cast<std::uint32_t>(env_number("TESSILON_SOAK_SEED", 1105));
  std::cout << "soak: " << seconds << " s of input, seed " << seed << "\n";

  ViewerSession session;
  const WindowId window = session.window();
  ASSERT_NE(window, 0u);
  Desktop& desktop = session.desktop();
  const auto geometry = desktop.geometry(window);
  ASSERT_TRUE(geometry.has_value());
  const pid_t pid = session.program().pid();

  // Start-up is done once the first tick has shown a second frame: by then
  // every picture has been read.
  const auto first = session.frame_now();
  ASSERT_TRUE(session.wait_for_frame([&](const FrameOnShow& f) { return f != first; }, 20s))
      << "the animation did not start";

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(geometry->x + 2, geometry->x + 451);
  std::uniform_int_distribution<int> y(geometry->y + 2, geometry->y + 500);
  std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
  std::uniform_int_distribution<int> pick(0, 99);

  desktop.xdotool({"mousemove", std::to_string(x(random)), std::to_string(y(random))});
  const long baseline = resident_kib(pid);
  ASSERT_GT(baseline, 0);

  std::vector<long> samples;
  long clicks = 0, keys = 0, moves = 0;
  auto last_click = Clock::now() - kClickGap;
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    std::vector<std::string> chain;
    // At most one click a chain, first in it, and only long after the last.
    if (Clock::now() - last_click >= kClickGap && pick(random) < 40) {
      chain.insert(chain.end(), {"click", "1", "sleep", "0.01"});
      last_click = Clock::now();
      ++clicks;
    }
    for (int i = 0; i < kActionsPerChain; ++i) {
      if (pick(random) < 50) {
        chain.insert(chain.end(), {"mousemove", std::to_string(x(random)), std::to_string(y(random))});
        ++moves;
      } else {
        chain.insert(chain.end(), {"key", kKeys[key(random)]});
        ++keys;
      }
      chain.insert(chain.end(), {"sleep", "0.003"});
    }
    desktop.xdotool(chain);
    ASSERT_TRUE(session.program().running())
        << "the program ended during the soak; its log:\n" << session.program_log();
    samples.push_back(resident_kib(pid));
  }
  ASSERT_GE(samples.size(), 4u);

  // No growth: the last quarter stays within a small margin of where the
  // first quarter went, and all of it near the start-up footprint.
  const auto quarter = static_cast<std::ptrdiff_t>(samples.size() / 4);
  const long early = *std::max_element(samples.begin(), samples.begin() + quarter);
  const long late = *std::max_element(samples.end() - quarter, samples.end());
  std::cout << "soak: " << moves << " motions, " << keys << " keys, " << clicks << " clicks; RSS "
            << baseline << " KiB after start-up, " << early << " KiB early, " << late << " KiB late\n";
  EXPECT_LE(late, early + 512) << "resident memory grew during the soak";
  EXPECT_LE(late, baseline + 8 * 1024) << "resident memory grew well past the start-up footprint";

  desktop.xdotool({"mousemove", std::to_string(geometry->x + 200), std::to_string(geometry->y + 200),
                   "key", "Escape"});
  const auto status = session.program().wait(10s);
  ASSERT_TRUE(status.has_value()) << "Esc did not end the program";
  EXPECT_EQ(*status, 0) << session.program_log();
}

}  // namespace
}  // namespace tessilon::e2e
