// The one 256-colour palette that every frame picture carries.
#pragma once

#include "platform/picture/picture.h"

namespace tessilon {

// Black, six-level ramps of red, green and blue, five-level ramps of yellow,
// cyan and magenta, six greys, then a 6x6x6 colour cube from entry 40 on.
const Palette& frame_palette();

// Entry of the colour cube holding (51 r, 51 g, 51 b), r, g, b in 0 … 5.
constexpr std::uint8_t cube_entry(int r, int g, int b) {
  return static_cast<std::uint8_t>(40 + 36 * r + 6 * g + b);
}

}  // namespace tessilon
