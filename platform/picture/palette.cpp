/*
 * Builds the frame palette once at compile time. Entry 0 is black, seven ramps fill entries 1 to
 * 39 back to back, and a 6x6x6 cube fills entries 40 to 255. frame_palette returns a reference to
 * that one constant.
 */
#include "platform/picture/palette.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessilon {
namespace {

// Five-level ramps use only the first five levels and so stop at 230; six-level ramps reach 243.
constexpr std::array<std::uint8_t, 6> kRampLevels = {26, 77, 128, 179, 230, 243};

// A run of consecutive entries that step through kRampLevels on the channels
// it lights.
struct Ramp {
  int first;
  int count;
  bool red;
  bool green;
  bool blue;
};

// Each ramp starts where the one before ends, so the greys end at 39, just before the cube.
constexpr std::array<Ramp, 7> kRamps = {{
    {1, 6, true, false, false},   // reds
    {7, 6, false, true, false},   // greens
    {13, 6, false, false, true},  // blues
    {19, 5, true, true, false},   // yellows
    {24, 5, false, true, true},   // cyans
    {29, 5, true, false, true},   // magentas
    {34, 6, true, true, true},    // greys
}};

constexpr int kCubeSide = 6;
// 51 * 5 = 255, so each cube channel runs from 0 to 255 in six steps.
constexpr int kCubeStep = 51;

constexpr Palette build_frame_palette() {
  Palette palette{};  // entry 0 stays black
  for (const Ramp& ramp : kRamps) {
    for (int i = 0; i < ramp.count; ++i) {
      const std::uint8_t level = kRampLevels[static_cast<std::size_t>(i)];
      Rgb& entry = palette[static_cast<std::size_t>(ramp.first + i)];
      entry.red = ramp.red ? level : 0;
      entry.green = ramp.green ? level : 0;
      entry.blue = ramp.blue ? level : 0;
    }
  }
  for (int r = 0; r < kCubeSide; ++r) {
    for (int g = 0; g < kCubeSide; ++g) {
      for (int b = 0; b < kCubeSide; ++b) {
        // cube_entry(1, 2, 3) is 40 + 36 + 12 + 3 = 91, which holds (51, 102, 153). Every cube
        // index is 40 or more, so no ramp entry is overwritten.
        palette[cube_entry(r, g, b)] = Rgb{static_cast<std::uint8_t>(kCubeStep * r),
                                           static_cast<std::uint8_t>(kCubeStep * g),
                                           static_cast<std::uint8_t>(kCubeStep * b)};
      }
    }
  }
  return palette;
}

constexpr Palette kFramePalette = build_frame_palette();
// Checks that cube corner (5, 5, 5) lands on the last entry as white, which confirms the cube
// fills the palette exactly.
static_assert(kFramePalette[255] == Rgb{255, 255, 255});

}  // namespace

const Palette& frame_palette() { return kFramePalette; }

}  // namespace tessilon
