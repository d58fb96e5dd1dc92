#include "viewer/frame_delay.h"

namespace tessilon {

std::int64_t CountTo(const StateValue& end) {
  const double last = end.number();  // read once, when the count begins
  std::int64_t counter = 0;
  while (static_cast<double>(counter) <= last) {
    // The empty asm hides the counter from the optimiser, so the loop can
    // neither be removed nor replaced by its result: the count is the pause.
    asm volatile("" : "+r"(counter));
    ++counter;
  }
  return counter;
}

}  // namespace tessilon
