// BI_RLE8 pixel streams of frame-sized pictures (internal to the picture
// library).
#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

namespace tessilon::rle8 {

// Decodes `data` into `top_down` (kFrameWidth * kFrameHeight entries, the top
// row first); the stream's first line is the bottom row. Every pixel must be
// written and the stream must end with end of bitmap as its last two bytes;
// any fault throws PictureError. Never reads outside `data`.
void decode(std::span<const std::uint8_t> data, std::pmr::vector<std::uint8_t>& top_down);

// Appends the stream for `top_down` (kFrameWidth * kFrameHeight entries, the
// top row first) to `out`.
void encode(std::span<const std::uint8_t> top_down, std::vector<std::uint8_t>& out);

}  // namespace tessilon::rle8
