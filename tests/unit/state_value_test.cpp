/*
 * Checks StateValue, the tagged number the viewer keeps its state in. An empty value acts as a
 * 16-bit 0 in arithmetic and comparison but yields to the other operand's kind. A 16-bit result
 * that overflows widens to 32-bit. A remainder keeps the dividend's sign, and a zero divisor
 * fails. Equality goes by number across kinds, while identical also needs the same kind.
 */
#include "viewer/state_value.h"

#include <gtest/gtest.h>

#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

// A default-built StateValue is the empty one.
const StateValue kEmpty{};
StateValue I16(std::int16_t v) { return StateValue::Int16(v); }
StateValue I32(std::int32_t v) { return StateValue::Int32(v); }
StateValue F32(float v) { return StateValue::Float32(v); }

struct ArithmeticCase {
  const char* what;
  StateValue result;
  Kind kind;
  double number;
};

// Only empty + empty falls back to a 16-bit 0; any other empty operand takes the kind of the value
// it meets. Remainder truncates, so -1 rem 18 stays -1 instead of wrapping to 17.
TEST(StateValue, ArithmeticKeepsKindsAsTheRulesNeed) {
  const ArithmeticCase cases[] = {
      {"empty + empty is the 16-bit 0", kEmpty + kEmpty, Kind::kInt16, 0},
      {"empty + 16-bit keeps its kind", kEmpty + I16(5), Kind::kInt16, 5},
      {"16-bit + empty keeps its kind", I16(-1) + kEmpty, Kind::kInt16, -1},
      {"empty + 32-bit is 32-bit", kEmpty + I32(7), Kind::kInt32, 7},
      {"empty + float is float", kEmpty + F32(1.5f), Kind::kFloat32, 1.5},
      {"17 + 1", I16(17) + I16(1), Kind::kInt16, 18},
      {"16-bit overflow widens to 32-bit", I16(32767) + I16(1), Kind::kInt32, 32768},
      {"16-bit minus empty", I16(1) - kEmpty, Kind::kInt16, 1},
      {"(l + 1) - m - mm with a flag", I16(5) + I16(1) - I16(1) - I16(0), Kind::kInt16, 5},
      {"empty minus 16-bit", kEmpty - I16(1), Kind::kInt16, -1},
      {"hl x 18", I16(1) * I16(18), Kind::kInt16, 18},
      {"empty x 18", kEmpty * I16(18), Kind::kInt16, 0},
      {"35 rem 18", I16(35) % I16(18), Kind::kInt16, 17},
      {"18 rem 18 wraps to 0", I16(18) % I16(18), Kind::kInt16, 0},
      {"empty rem 18", kEmpty % I16(18), Kind::kInt16, 0},
      {"remainder has the dividend's sign", I16(-1) % I16(18), Kind::kInt16, -1},
      {"(empty + 1) rem 2", (kEmpty + I16(1)) % I16(2), Kind::kInt16, 1},
      {"(1 + 1) rem 2", (I16(1) + I16(1)) % I16(2), Kind::kInt16, 0},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Holds(c.result, c.kind, c.number)) << c.what;
  }
}

// An empty divisor counts as 0, and the remainder throws std::domain_error.
TEST(StateValue, RemainderByZeroIsAnError) { EXPECT_THROW(I16(3) % kEmpty, std::domain_error); }

TEST(StateValue, ComparesByNumberAcrossKinds) {
  struct Case {
    const char* what;
    bool actual;
    bool expected;
  };
  // An empty value compares as 0. An empty n therefore never equals the command -1, and a float Y
  // just above the top compares below it.
  const Case cases[] = {
      {"empty = 0", kEmpty == I16(0), true},
      {"empty = 1", kEmpty == I16(1), false},
      {"empty <> 0", kEmpty != I16(0), false},
      {"empty = -1 (an empty n is no command)", kEmpty == I16(-1), false},
      {"float >= empty", F32(0.0f) >= kEmpty, true},
      {"negative float >= empty", F32(-0.0390625f) >= kEmpty, false},
      {"float >= float", F32(4.0f) >= F32(4.0f), true},
      {"32-bit = float of the same number", I32(1000000) == F32(1000000.0f), true},
      {"16-bit 1 > 0", I16(1) > I16(0), true},
      {"16-bit 0 < 1", I16(0) < I16(1), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(StateValue, ConstantsAndConversions) {
  // A plain int converts to a 16-bit value, even in a constexpr context.
  constexpr StateValue constant = -2;
  EXPECT_TRUE(Holds(constant, Kind::kInt16, -2));
  EXPECT_TRUE(Holds(F32(8700.99f), Kind::kFloat32, static_cast<double>(8700.99f)));
  // 7 + 1 × 18 is 25, and ToInt32 yields a plain integer from it. An empty value converts to 0.
  EXPECT_EQ((I16(7) + I16(1) * I16(18)).ToInt32(), 25);
  EXPECT_EQ(kEmpty.ToInt32(), 0);
  EXPECT_TRUE(I16(1).identical(I16(1)));
  EXPECT_FALSE(I16(1).identical(I32(1)));  // equal by number, not identical
  EXPECT_TRUE(I16(1) == I32(1));
}

}  // namespace
}  // namespace tessilon::testing
