// The pause's count, timed at several pause counts in the build the program
// ships with: the time per step must stay the same (the count is really
// carried out, step by step) and never be zero (it is not optimised away).
//
// Prints key=value lines: ns per step for each k, and the steps counted.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_clock.h"
#include "viewer/frame_delay.h"
#include "viewer/state_value.h"

namespace {

using tessilon::StateValue;

struct Point {
  const char* name;
  StateValue k;
  int repeats;
};

}  // namespace

int main() {
  const Point points[] = {
      {"1e5", StateValue::Int32(100000), 100},
      {"1e6", StateValue::Int32(1000000), 10},
      {"1e7", StateValue::Int32(10000000), 1},
      {"float_2345678.5", StateValue::Float32(2345678.5f), 4},
  };
  // Rounds take every point in turn, so that a change of clock speed on the
  // way touches all of them alike; each point's median is reported.
  constexpr int kRounds = 41;
  tessilon::CountTo(StateValue::Int32(300000000));  // the processor at full speed first
  std::vector<std::vector<double>> per_step(std::size(points));
  std::vector<std::int64_t> steps(std::size(points));
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t p = 0; p < std::size(points); ++p) {
      const std::int64_t start = tessilon::bench::now_ns();
      std::int64_t counted = 0;
      for (int i = 0; i < points[p].repeats; ++i) counted += tessilon::CountTo(points[p].k);
      const std::int64_t took = tessilon::bench::now_ns() - start;
      steps[p] = counted / points[p].repeats;
      per_step[p].push_back(static_cast<double>(took) / static_cast<double>(counted));
    }
  }
  for (std::size_t p = 0; p < std::size(points); ++p) {
    std::sort(per_step[p].begin(), per_step[p].end());
    std::printf("count_%s_steps=%lld\ncount_%s_ns_per_step=%.4f\n", points[p].name,
                static_cast<long long>(steps[p]), points[p].name, per_step[p][per_step[p].size() / 2]);
  }
  return 0;
}
