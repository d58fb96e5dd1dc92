// The pause count that the mouse position gives while mouse-step mode is off.
#pragma once

#include <optional>

namespace tessilon {

// X × 30 × Y, formed exactly and rounded once to a 32-bit float. Empty when
// the product is an invalid operation or overflows a 32-bit float.
std::optional<float> PauseCountAt(float x, float y);

}  // namespace tessilon
