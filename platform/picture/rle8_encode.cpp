#include <cstddef>

#include "platform/picture/picture.h"
#include "platform/picture/rle8.h"

namespace tessilon::rle8 {
namespace {

constexpr std::size_t kMaxRun = 255;
// The longest absolute run that needs no pad byte.
constexpr std::size_t kMaxAbsolute = 254;
constexpr std::size_t kMinAbsolute = 3;

std::size_t repeat_length(std::span<const std::uint8_t> line, std::size_t from) {
  std::size_t end = from + 1;
  while (end < line.size() && end - from < kMaxRun && line[end] == line[from]) ++end;
  return end - from;
}

// Length of the stretch from `from` in which no pixel equals its right-hand
// neighbour, so that no encoded run would pay off inside it.
std::size_t distinct_length(std::span<const std::uint8_t> line, std::size_t from) {
  std::size_t end = from;
  while (end < line.size() && end - from < kMaxAbsolute &&
         (end + 1 == line.size() || line[end] != line[end + 1])) {
    ++end;
  }
  return end - from;
}

void encode_line(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out) {
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t repeat = repeat_length(line, at);
    if (repeat >= 2) {
      out.push_back(static_cast<std::uint8_t>(repeat));
      out.push_back(line[at]);
      at += repeat;
      continue;
    }
    std::size_t stretch = distinct_length(line, at);
    // An odd stretch longer than the minimum gives its last pixel to an
    // encoded run of one, which costs the same as the pad byte would.
    if (stretch > kMinAbsolute && stretch % 2 == 1) --stretch;
    if (stretch < kMinAbsolute) {
      out.push_back(1);
      out.push_back(line[at]);
      ++at;
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(stretch));
    out.insert(out.end(), line.begin() + static_cast<std::ptrdiff_t>(at),
               line.begin() + static_cast<std::ptrdiff_t>(at + stretch));
    if (stretch % 2 == 1) out.push_back(0);
    at += stretch;
  }
}

}  // namespace

void encode(std::span<const std::uint8_t> top_down, std::vector<std::uint8_t>& out) {
  constexpr auto width = static_cast<std::size_t>(kFrameWidth);
  for (int line = 0; line < kFrameHeight; ++line) {
    const auto row = static_cast<std::size_t>(kFrameHeight - 1 - line);
    encode_line(top_down.subspan(row * width, width), out);
    out.push_back(0);
    out.push_back(line + 1 < kFrameHeight ? 0 : 1);
  }
}

}  // namespace tessilon::rle8
