#include "viewer/state_value.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tessilon {
namespace {

using Kind = StateValue::Kind;

// Empty takes part as the 16-bit 0, so it never widens a result.
Kind Widest(const StateValue& a, const StateValue& b) {
  const auto kind_of = [](const StateValue& v) { return v.empty() ? Kind::kInt16 : v.kind(); };
  return std::max(kind_of(a), kind_of(b));
}

// A float takes part as the whole number ToInt32 gives, and fails as it does
// when no 32-bit integer holds it (NaN included).
std::int64_t WholeNumber(const StateValue& v) { return v.ToInt32(); }

StateValue Integer(Kind kind, std::int64_t number) {
  if (kind == Kind::kInt16 && number >= INT16_MIN && number <= INT16_MAX) {
    return StateValue::Int16(static_cast<std::int16_t>(number));
  }
  if (number >= INT32_MIN && number <= INT32_MAX) {
    return StateValue::Int32(static_cast<std::int32_t>(number));
  }
  // Beyond every integer kind: keep the magnitude rather than wrap.
  return StateValue::Float32(static_cast<float>(number));
}

template <typename IntegerOp, typename FloatOp>
StateValue Arithmetic(const StateValue& a, const StateValue& b, IntegerOp integer_op, FloatOp float_op) {
  const Kind kind = Widest(a, b);
  if (kind == Kind::kFloat32) {
    return StateValue::Float32(static_cast<float>(float_op(a.number(), b.number())));
  }
  return Integer(kind, integer_op(WholeNumber(a), WholeNumber(b)));
}

}  // namespace

std::int32_t StateValue::ToInt32() const {
  if (kind_ != Kind::kFloat32) return empty() ? 0 : integer_;
  const double whole = std::nearbyint(static_cast<double>(float_));
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) {
    throw std::overflow_error("conversion to a 32-bit integer overflowed");
  }
  return static_cast<std::int32_t>(whole);
}

StateValue operator+(const StateValue& a, const StateValue& b) {
  return Arithmetic(a, b, std::plus<>(), std::plus<>());
}

StateValue operator-(const StateValue& a, const StateValue& b) {
  return Arithmetic(a, b, std::minus<>(), std::minus<>());
}

StateValue operator*(const StateValue& a, const StateValue& b) {
  return Arithmetic(a, b, std::multiplies<>(), std::multiplies<>());
}

StateValue operator%(const StateValue& a, const StateValue& b) {
  const Kind kind = Widest(a, b) == Kind::kFloat32 ? Kind::kInt32 : Widest(a, b);
  const std::int64_t divisor = WholeNumber(b);
  if (divisor == 0) throw std::domain_error("division by zero");
  return Integer(kind, WholeNumber(a) % divisor);
}

}  // namespace tessilon
