#include "viewer/pause_count.h"

#include <cmath>

namespace tessilon {

std::optional<float> PauseCountAt(float x, float y) {
  // The three significands need at most 52 bits: exact in a double, and no
  // product of finite floats can overflow one.
  const double exact = static_cast<double>(x) * 30.0 * static_cast<double>(y);
  const float rounded = static_cast<float>(exact);
  const bool invalid = std::isnan(exact) && !std::isnan(x) && !std::isnan(y);  // e.g. infinity × 0
  const bool overflow = std::isinf(rounded) && std::isfinite(exact);
  if (invalid || overflow) return std::nullopt;
  return rounded;
}

}  // namespace tessilon
