// The busy count that paces the animation.
#pragma once

#include <cstdint>

#include "viewer/state_value.h"

namespace tessilon {

// Counts from 0 to `end` in steps of 1, both ends included, comparing the
// counter with `end` by number: end + 1 steps for a whole end of 0 or more,
// the whole part plus 1 for a float, none for a negative end. Every step is
// really carried out. Returns the number of steps made.
std::int64_t CountTo(const StateValue& end);

}  // namespace tessilon
