// The pause's count in the build the program ships with: is it carried out
// step by step, however large k is? A count the optimiser removed or
// shortened to its result would cost about the same at every k; a real one
// costs in proportion to its steps. So each comparison sets one count against
// the same number of steps in smaller counts, run one after another:
//   one count of 10^6 steps   against ten counts of 10^5,
//   one count of 10^7 steps   against ten counts of 10^6,
//   k = 2345678.5 (a float)   against k = 2345678 (the same 2345679 steps).
// Both sides of a comparison take equally long, so whatever else the machine
// does in that time weighs on both alike, and a count of 10^7 steps is not
// measured against one a hundredth its length.
//
// A single pair is too short to judge by: a count of 10^5 steps lasts some
// 35 µs, and the processor's speed (boost, a neighbour on the core, the
// virtual machine's host) moves on the scale of milliseconds. The median of
// single pairs' ratios drifted several per cent from one process to the next.
// So the pairs are timed in groups of at least some 5 ms of counting a side,
// the sides taking turns as one-many-many-one or many-one-one-many, picked at
// random so that nothing periodic on the machine can side with one of them;
// a group's ratio is that of the two sides' sums, which a steady drift of the
// speed leaves alone. The figure is the median of the groups' ratios.
//
// Each count is timed on its own, on the thread's processor clock. A reading
// of that clock costs as much as some 10^3 steps in a virtual machine: with
// ten counts timed as one block, removed counts would leave one reading's
// cost on either side, a ratio of 1 and a figure of 10, as if all were well.
// Timed count by count, ten removed counts cost ten readings against one.
//
//   bench_frame_delay [GROUPS]
// Prints key=value lines: each block's steps and median time in ns, and each
// comparison's median ratio.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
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

// Two blocks of the same steps and `pairs` pairs of them to a group (even: two
// pairs make one turn): enough for some 5 ms of counting a side.
struct Comparison {
  Block one, many;
  int pairs;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Comparison comparisons[] = {
      {{"1e6", StateValue::Int32(1000000), 1}, {"1e5x10", StateValue::Int32(100000), 10}, 16},
      {{"1e7", StateValue::Int32(10000000), 1}, {"1e6x10", StateValue::Int32(1000000), 10}, 2},
      {{"float_2345678.5", StateValue::Float32(2345678.5f), 1},
       {"2345678", StateValue::Int32(2345678), 1}, 6},
  };
  // About 50 ms a group of each comparison on a busy machine, less on a quiet one.
  const int groups = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  tessilon::CountTo(StateValue::Int32(300000000));  // the processor at full speed first
  struct Readings {
    std::int64_t steps = 0;
    std::vector<double> ns;  // a block's mean time in each group
  };
  auto time = [](const Block& block, std::int64_t& steps) {
    std::int64_t counted = 0;
    std::int64_t ns = 0;
    for (int c = 0; c < block.counts; ++c) {
      const std::int64_t start = thread_cpu_ns();
      counted += tessilon::CountTo(block.k);
      ns += thread_cpu_ns() - start;
    }
    steps = counted;
    return static_cast<double>(ns);
  };
  std::minstd_rand coin(std::random_device{}());
  // The comparisons' groups take turns, so that each spreads over the whole run.
  constexpr std::size_t kComparisons = std::size(comparisons);
  std::vector<Readings> one(kComparisons), many(kComparisons);
  std::vector<std::vector<double>> ratios(kComparisons);
  for (int group = 0; group < groups; ++group) {
    for (std::size_t c = 0; c < kComparisons; ++c) {
      const Comparison& comparison = comparisons[c];
      double one_ns = 0;
      double many_ns = 0;
      for (int turn = 0; turn < comparison.pairs / 2; ++turn) {
        const bool one_first = coin() % 2 == 0;
        for (int pair = 0; pair < 2; ++pair) {
          if (one_first == (pair == 0)) {
            one_ns += time(comparison.one, one[c].steps);
            many_ns += time(comparison.many, many[c].steps);
          } else {
            many_ns += time(comparison.many, many[c].steps);
            one_ns += time(comparison.one, one[c].steps);
          }
        }
      }
      one[c].ns.push_back(one_ns / comparison.pairs);
      many[c].ns.push_back(many_ns / comparison.pairs);
      ratios[c].push_back(one_ns / many_ns);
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
