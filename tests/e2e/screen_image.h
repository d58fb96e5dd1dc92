// Screen pixels as read back from the X server, and the XWD dump format that
// `xwd` writes them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/picture/picture.h"

namespace tessilon::e2e {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows top-down

  const Rgb& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Decodes an XWD dump of a true- or direct-colour window (24 or 32 bits a
// pixel); nullopt for anything else or a damaged dump.
std::optional<ScreenImage> parse_xwd(std::string_view dump);

}  // namespace tessilon::e2e
