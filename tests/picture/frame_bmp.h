// Hand-made frame-form BMP files and picture records for the picture tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/picture/picture.h"

namespace tessilon::test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kPixelDataOffset = 1078;

// A BMP in the frame form (headers, frame palette) around `pixel_data`, with
// bfSize and biSizeImage matching it.
Bytes frame_bmp(const Bytes& pixel_data);

// An encoded line of 450 pixels of `entry`: 255 then 195.
Bytes solid_line(std::uint8_t entry);

// A valid stream of 500 solid lines of `entry`, ending in end of bitmap.
Bytes solid_stream(std::uint8_t entry);

// `lines` solid black lines, each followed by end of line.
Bytes black_lines(int lines);

Bytes concat(std::initializer_list<Bytes> parts);

// A frame-sized picture with the frame palette, every pixel `entry`.
Picture filled_picture(std::uint8_t entry);

void set16(Bytes& bytes, std::size_t offset, std::uint32_t value);
void set32(Bytes& bytes, std::size_t offset, std::uint32_t value);

// Sets bfSize and biSizeImage from the file's length.
void fix_sizes(Bytes& bmp);

}  // namespace tessilon::test
