/*
 * Reads little-endian fields and splits a BI_RLE8 stream into units by their first two bytes
 * alone, without checking the pixels they claim.
 */
#include "tests/support/bmp_bytes.h"

namespace tessilon::test {

std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return le16(bytes, offset) | (static_cast<std::uint32_t>(le16(bytes, offset + 2)) << 16);
}

std::vector<Rle8Unit> rle8_units(std::span<const std::uint8_t> bytes, std::size_t offset) {
  using Kind = Rle8Unit::Kind;
  std::vector<Rle8Unit> units;
  std::size_t at = offset;
  // Stops when fewer than two bytes remain; a unit's size may reach past the end.
  while (at + 1 < bytes.size()) {
    const int first = bytes[at];
    const int second = bytes[at + 1];
    Rle8Unit unit{Kind::kEncoded, 0, at, 2};
    if (first != 0) {
      unit.pixels = first;
    } else if (second == 0) {
      unit.kind = Kind::kEndOfLine;
    } else if (second == 1) {
      unit.kind = Kind::kEndOfBitmap;
    } else if (second == 2) {
      unit.kind = Kind::kDelta;
      unit.size = 4;
    } else {
      unit.kind = Kind::kAbsolute;
      unit.pixels = second;
      // Absolute runs pad to an even length: a run of 3 takes 2 + 3 + 1 = 6 bytes, a run of 4
      // takes 2 + 4 = 6.
      unit.size = 2 + static_cast<std::size_t>(second + second % 2);
    }
    units.push_back(unit);
    at += unit.size;
  }
  return units;
}

}  // namespace tessilon::test
