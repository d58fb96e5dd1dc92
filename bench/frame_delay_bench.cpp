// The pause's count in the build the program ships with: is it carried out
// step by step, however large k is? A count the optimiser removed or
// shortened to its result would cost about the same at every k; a real one
// costs in proportion to its steps. So each comparison sets one count against
// the same number of steps in smaller counts, run one after another:
//   one count of 10^6 steps   against ten counts of 10^5,
//   one count of 10^7 steps   against ten counts of 10^6,
//   k = 2345678.5 (a float)   against k = 2345678 (the same 2345679 steps).
// Both sides of a comparison take equally long, so whatever else the machine
// does in that time (other processes, interrupts, a virtual machine's host
// taking the core, which this clock cannot tell apart) weighs on both alike,
// and a count of 10^7 steps is not measured against one a hundredth its
// length. Each block is timed on the thread's processor clock, the two
// blocks of a comparison right after each other, in alternating order, many
// times; the figure is the median of these pairs' ratios.
//
//   bench_frame_delay [ROUNDS]
// Prints key=value lines: each block's steps and median time in ns, and each
// comparison's median ratio.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "viewer/frame_delay.h"
#include "viewer/state_value.h"

namespace {

using tessilon::StateValue;

std::int64_t thread_cpu_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Block {
  const char* name;
  StateValue k;
  int counts;  // one after another
};

// Two blocks of the same steps, timed in turn `tries` times a round: the
// short ones more often, for a like number of milliseconds.
struct Comparison {
  Block one, many;
  int tries;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Comparison comparisons[] = {
      {{"1e6", StateValue::Int32(1000000), 1}, {"1e5x10", StateValue::Int32(100000), 10}, 8},
      {{"1e7", StateValue::Int32(10000000), 1}, {"1e6x10", StateValue::Int32(1000000), 10}, 1},
      {{"float_2345678.5", StateValue::Float32(2345678.5f), 1},
       {"2345678", StateValue::Int32(2345678), 1}, 3},
  };
  // About 30 ms a round on the machine under Performance.
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  tessilon::CountTo(StateValue::Int32(300000000));  // the processor at full speed first
  struct Readings {
    std::int64_t steps = 0;
    std::vector<double> ns;
  };
  auto time = [](const Block& block, Readings& readings) {
    const std::int64_t start = thread_cpu_ns();
    std::int64_t counted = 0;
    for (int c = 0; c < block.counts; ++c) counted += tessilon::CountTo(block.k);
    readings.ns.push_back(static_cast<double>(thread_cpu_ns() - start));
    readings.steps = counted;
  };
  // The comparisons take turns too, so that each spreads over the whole run.
  constexpr std::size_t kComparisons = std::size(comparisons);
  std::vector<Readings> one(kComparisons), many(kComparisons);
  std::vector<std::vector<double>> ratios(kComparisons);
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t c = 0; c < kComparisons; ++c) {
      for (int t = 0; t < comparisons[c].tries; ++t) {
        if ((round + t) % 2 == 0) {
          time(comparisons[c].one, one[c]);
          time(comparisons[c].many, many[c]);
        } else {
          time(comparisons[c].many, many[c]);
          time(comparisons[c].one, one[c]);
        }
        ratios[c].push_back(one[c].ns.back() / many[c].ns.back());
      }
    }
  }
  for (std::size_t c = 0; c < kComparisons; ++c) {
    for (const auto& [block, readings] :
         {std::pair{comparisons[c].one, one[c]}, std::pair{comparisons[c].many, many[c]}}) {
      std::printf("count_%s_steps=%lld\ncount_%s_ns=%.0f\n", block.name,
                  static_cast<long long>(readings.steps), block.name, median(readings.ns));
    }
    std::printf("count_%s_against_%s=%.4f\n", comparisons[c].one.name, comparisons[c].many.name,
                median(ratios[c]));
  }
  return 0;
}
