// The program's icon: two cams on one shaft under a lever with its roller.
// One icon in three pictures: 32 x 32 and 16 x 16 in colours of the standard
// sixteen-colour palette, and 32 x 32 in two colours, black and white. It
// needs no window system, so the build's PNG writer draws it too.
#pragma once

#include <cstdint>
#include <vector>

namespace tessilon {

struct IconPixel {
  std::uint8_t r, g, b, a;  // a: 0 transparent, 255 opaque
  bool operator==(const IconPixel&) const = default;
};

// One picture of the icon: size x size pixels, the top row first.
struct IconPicture {
  int size = 0;
  std::vector<IconPixel> pixels;
};

// The sizes of the colour pictures.
inline constexpr int kIconSizes[] = {16, 32};

// The sixteen-colour picture, `size` pixels square (16 or 32).
IconPicture colour_icon(int size);

// The two-colour picture, 32 x 32: each opaque pixel black or white.
IconPicture two_colour_icon();

}  // namespace tessilon
