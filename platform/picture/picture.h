// A decoded frame picture: palette-indexed pixels, rows top-down.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace tessilon {

inline constexpr int kFrameWidth = 450;
inline constexpr int kFrameHeight = 500;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

struct Picture {
  int width = 0;
  int height = 0;
  Palette palette{};
  // width * height palette entries, the top row first. Their memory may come
  // from a block shared by many pictures (PictureMemory).
  std::pmr::vector<std::uint8_t> pixels;

  std::uint8_t at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(column)];
  }
};

// A counted reference: holders, the frame table and the display box share one
// picture and never copy it. It keeps the picture's pixels' memory too, also
// where that is a block shared with other pictures (PictureMemory).
using PictureRef = std::shared_ptr<const Picture>;

}  // namespace tessilon
