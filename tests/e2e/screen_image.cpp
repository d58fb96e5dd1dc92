/*
 * Parses an X window dump (XWD) into a ScreenImage of RGB pixels. The header is read as big-endian
 * 32-bit words. The pixel rows are then read with the dump's own byte order and split into red,
 * green and blue using the header's masks. Only ZPixmap data at 24 or 32 bits per pixel is
 * accepted, and a dump too short for its declared colour map and rows gives nullopt.
 */
#include "tests/e2e/screen_image.h"

#include <bit>

namespace tessilon::e2e {
namespace {

// The dump must hold at least these 25 header words for the fixed fields read below.
constexpr std::size_t kHeaderWords = 25;
// Each colour map entry holds a 32-bit pixel value and three 16-bit channels, then flags and
// padding.
constexpr std::size_t kColourSize = 12;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kDirectColor = 5;

// Bytes are read most significant first, as XWD header words are stored.
std::uint32_t word_at(std::string_view data, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
  }
  return value;
}

std::uint16_t half_at(std::string_view data, std::size_t offset) {
  return static_cast<std::uint16_t>((static_cast<unsigned char>(data[offset]) << 8) |
                                    static_cast<unsigned char>(data[offset + 1]));
}

// Field of `pixel` under `mask`, shifted down.
std::uint32_t field(std::uint32_t pixel, std::uint32_t mask) {
  // countr_zero finds the mask's lowest set bit; for example, mask 0xFF00 on pixel 0x123456 gives
  // 0x34. Zero masks are refused before this is reached.
  return (pixel & mask) >> std::countr_zero(mask);
}

}  // namespace

std::optional<ScreenImage> parse_xwd(std::string_view dump) {
  if (dump.size() < kHeaderWords * 4) return std::nullopt;
  auto header = [&](std::size_t index) { return word_at(dump, index * 4); };
  const std::uint32_t header_size = header(0);
  const std::uint32_t format = header(2);
  const std::uint32_t width = header(4);
  const std::uint32_t height = header(5);
  const std::uint32_t byte_order = header(7);  // 0: least significant byte first
  const std::uint32_t bits_per_pixel = header(11);
  const std::uint32_t bytes_per_line = header(12);
  const std::uint32_t visual_class = header(13);
  const std::uint32_t masks[3] = {header(14), header(15), header(16)};
  const std::uint32_t colour_count = header(19);
  if (format != kZPixmap || (bits_per_pixel != 32 && bits_per_pixel != 24)) return std::nullopt;
  // A zero mask or size is refused here, which also keeps field from being given a mask of 0.
  if (masks[0] == 0 || masks[1] == 0 || masks[2] == 0 || width == 0 || height == 0) {
    return std::nullopt;
  }

  const std::size_t colours_at = header_size;
  // Pixels follow the colour map: a 100-byte header with 256 colours puts them at 100 + 256 * 12 =
  // 3172.
  const std::size_t pixels_at = colours_at + colour_count * kColourSize;
  const std::size_t bytes_per_pixel = bits_per_pixel / 8;
  if (dump.size() < pixels_at + static_cast<std::size_t>(bytes_per_line) * height ||
      bytes_per_line < width * bytes_per_pixel) {
    return std::nullopt;
  }

  // A direct-colour visual looks each field up in the colour map.
  auto channel = [&](int which, std::uint32_t index) -> std::uint8_t {
    // The entry's channel at offset 4, 6 or 8 keeps only its top byte. Without a matching entry,
    // the field value itself becomes the channel.
    if (visual_class == kDirectColor && index < colour_count) {
      return static_cast<std::uint8_t>(
          half_at(dump, colours_at + index * kColourSize + 4 + static_cast<std::size_t>(which) * 2) >>
          8);
    }
    return static_cast<std::uint8_t>(index);
  };

  ScreenImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (std::uint32_t row = 0; row < height; ++row) {
    const std::size_t line = pixels_at + static_cast<std::size_t>(row) * bytes_per_line;
    for (std::uint32_t column = 0; column < width; ++column) {
      const std::size_t at = line + column * bytes_per_pixel;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < bytes_per_pixel; ++i) {
        const auto byte = static_cast<unsigned char>(dump[at + i]);
        // Byte order 0 puts the first byte lowest: bytes 11 22 33 44 give 0x44332211, and any
        // other order gives 0x11223344.
        pixel |= byte_order == 0 ? static_cast<std::uint32_t>(byte) << (8 * i)
                                 : static_cast<std::uint32_t>(byte)
                                       << (8 * (bytes_per_pixel - 1 - i));
      }
      image.pixels.push_back(Rgb{channel(0, field(pixel, masks[0])),
                                 channel(1, field(pixel, masks[1])),
                                 channel(2, field(pixel, masks[2]))});
    }
  }
  return image;
}

}  // namespace tessilon::e2e
