// A state value: empty, a 16-bit integer, a 32-bit integer or a 32-bit float,
// its kind travelling with its number. Empty counts as the 16-bit 0.
//
// Arithmetic widens to the wider kind of its operands (empty as 16-bit):
// a 16-bit result that leaves its range becomes a 32-bit integer. The viewer
// itself only ever adds, subtracts, multiplies and takes remainders of empty
// values and 16-bit integers; floats are only stored and compared.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace tessilon {

class StateValue {
 public:
  enum class Kind : std::uint8_t { kEmpty, kInt16, kInt32, kFloat32 };

  constexpr StateValue() = default;

  // An integer constant of the viewer's rules is a 16-bit integer.
  consteval StateValue(int constant)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kInt16), integer_(CheckInt16(constant)) {}

  // The mouse's coordinates and what is made of them are 32-bit floats.
  constexpr StateValue(float number)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kFloat32), float_(number) {}

  static constexpr StateValue Int16(std::int16_t number) {
    return StateValue(Kind::kInt16, number);
  }
  static constexpr StateValue Int32(std::int32_t number) {
    return StateValue(Kind::kInt32, number);
  }
  static constexpr StateValue Float32(float number) { return StateValue(number); }

  constexpr Kind kind() const { return kind_; }
  constexpr bool empty() const { return kind_ == Kind::kEmpty; }

  // The number, empty counting as 0; exact for every kind.
  constexpr double number() const {
    switch (kind_) {
      case Kind::kEmpty: return 0.0;
      case Kind::kInt16:
      case Kind::kInt32: return static_cast<double>(integer_);
      case Kind::kFloat32: return static_cast<double>(float_);
    }
    return 0.0;
  }

  // Same kind and same number (not the numeric comparison).
  constexpr bool identical(const StateValue& other) const {
    if (kind_ != other.kind_) return false;
    if (kind_ == Kind::kFloat32) return float_ == other.float_;
    return integer_ == other.integer_;
  }

  // Conversion to a 32-bit integer; floats round to nearest, ties to even.
  // A float no 32-bit integer holds (NaN, an infinity, or beyond the range)
  // throws std::overflow_error: a run-time error, never a wrapped number.
  std::int32_t ToInt32() const;

  friend StateValue operator+(const StateValue& a, const StateValue& b);
  friend StateValue operator-(const StateValue& a, const StateValue& b);
  friend StateValue operator*(const StateValue& a, const StateValue& b);
  // Remainder: the quotient truncates toward zero, the result has the sign of
  // the dividend. Floats are first converted as by ToInt32(), and fail as it
  // does.
  friend StateValue operator%(const StateValue& a, const StateValue& b);

  // Comparisons are by number across kinds.
  friend bool operator==(const StateValue& a, const StateValue& b) { return a.number() == b.number(); }
  friend bool operator!=(const StateValue& a, const StateValue& b) { return !(a == b); }
  friend bool operator<(const StateValue& a, const StateValue& b) { return a.number() < b.number(); }
  friend bool operator>(const StateValue& a, const StateValue& b) { return a.number() > b.number(); }
  friend bool operator<=(const StateValue& a, const StateValue& b) { return a.number() <= b.number(); }
  friend bool operator>=(const StateValue& a, const StateValue& b) { return a.number() >= b.number(); }

 private:
  constexpr StateValue(Kind kind, std::int32_t integer) : kind_(kind), integer_(integer) {}

  static consteval std::int32_t CheckInt16(int constant) {
    if (constant < INT16_MIN || constant > INT16_MAX) throw "not a 16-bit constant";
    return constant;
  }

  Kind kind_ = Kind::kEmpty;
  union {
    std::int32_t integer_ = 0;
    float float_;
  };
};

}  // namespace tessilon
