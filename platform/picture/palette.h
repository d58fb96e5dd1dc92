// The one 256-colour palette that every frame picture carries.
#pragma once

#include "platform/picture/picture.h"

namespace tessilon {

// Black, six-level ramps of red, green and blue, five-level ramps of yellow,
// cyan and magenta, six greys, then a 6x6x6 colour cube from entry 40 on.
const Palette& frame_palette();

}  // namespace tessilon
