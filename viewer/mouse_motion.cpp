// The `MouseMove` handler of `Picture1`: pacing, or single steps.
#include <optional>
#include <string>

#include "platform/control_names.h"
#include "viewer/pause_count.h"
#include "viewer/tessilon.h"

namespace tessilon {

void Tessilon::Picture1_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float& X, float& Y) {
  // Mode 0: the pointer's place sets the pace; fastest on the top and left edges.
  if (nm == 0) {
    const std::optional<float> count = PauseCountAt(X, Y);
    if (!count) {
      platform_.raise_error({ErrorNumber::kFloatingPoint, std::string(kDisplayBoxName),
                             "floating-point error: the pause count X × 30 × Y is out of range"});
    }
    k = *count;
  }
  // Mode 1: down or sideways steps forwards, up steps back.
  if (nm != 0) {
    k = 10000;
    if (Y >= yyy) {
      n = 2;
    } else {
      n = -2;
    }
    yyy = Y;
  }
}

}  // namespace tessilon
