// Reading stored BMP bytes in tests: little-endian fields and the units of a
// BI_RLE8 pixel stream, taken as they come without judging them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessilon::test {

std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t offset);

struct Rle8Unit {
  enum class Kind { kEncoded, kEndOfLine, kEndOfBitmap, kDelta, kAbsolute };
  Kind kind;
  int pixels = 0;           // an encoded or absolute run's length, else 0
  std::size_t offset = 0;   // of the unit's first byte
  std::size_t size = 0;     // bytes the unit takes, padding included; may run past the end
};

// The units from `offset` on while two bytes remain, past end of bitmap too.
std::vector<Rle8Unit> rle8_units(std::span<const std::uint8_t> bytes, std::size_t offset);

}  // namespace tessilon::test
