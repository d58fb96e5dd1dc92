/*
 * Checks that CountTo gives how many whole steps lie from 0 up to k, both ends included, for
 * 16-bit, 32-bit and float values of k.
 */
#include "viewer/frame_delay.h"

#include <gtest/gtest.h>

namespace tessilon {
namespace {

TEST(FrameDelay, CountsFromZeroToKBothEndsIncluded) {
  struct Case {
    StateValue k;
    std::int64_t steps;
  };
  // The steps 0, 1, 2 … that do not pass k are counted: 3.88 allows 0 to 3, four steps, and any
  // negative k allows none.
  const Case cases[] = {
      {StateValue::Int16(0), 1},
      {StateValue::Float32(0.5f), 1},
      {StateValue::Float32(0.999f), 1},
      {StateValue::Int16(-1), 0},
      {StateValue::Float32(-96.89f), 0},
      {StateValue::Float32(3.88f), 4},
      {StateValue::Float32(8700.99f), 8701},
      {StateValue::Int16(10000), 10001},
      {StateValue::Int32(1000000), 1000001},  // past the 16-bit range
  };
  for (const auto& c : cases) EXPECT_EQ(CountTo(c.k), c.steps) << "k = " << c.k.number();
}

}  // namespace
}  // namespace tessilon
