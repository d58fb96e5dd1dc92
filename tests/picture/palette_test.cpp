/*
 * Checks frame_palette against its layout: black, then colour and grey ramps in entries 0 to 39,
 * then a 6 x 6 x 6 colour cube in entries 40 to 255. The parameterised cases pin the first and
 * last entries of each ramp and a few points in the cube. A second test walks the whole cube
 * against its formula.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/picture/palette.h"

namespace tessilon {
namespace {

struct PaletteCase {
  std::size_t entry;
  Rgb colour;
};

class FramePaletteBoundary : public testing::TestWithParam<PaletteCase> {};

TEST_P(FramePaletteBoundary, EntryHasItsRampColour) {
  const PaletteCase& c = GetParam();
  const Rgb actual = frame_palette()[c.entry];
  // Channels are compared one by one, so a failure shows which of red, green or blue differs and
  // in which entry.
  EXPECT_EQ(actual.red, c.colour.red) << "entry " << c.entry;
  EXPECT_EQ(actual.green, c.colour.green) << "entry " << c.entry;
  EXPECT_EQ(actual.blue, c.colour.blue) << "entry " << c.entry;
}

INSTANTIATE_TEST_SUITE_P(
    RampEdges, FramePaletteBoundary,
    testing::Values(PaletteCase{0, {0, 0, 0}},          // black
                    PaletteCase{1, {26, 0, 0}},         // first red
                    PaletteCase{6, {243, 0, 0}},        // last red
                    PaletteCase{7, {0, 26, 0}},         // first green
                    PaletteCase{13, {0, 0, 26}},        // first blue
                    PaletteCase{18, {0, 0, 243}},       // last blue
                    PaletteCase{19, {26, 26, 0}},       // first yellow
                    PaletteCase{23, {230, 230, 0}},     // last yellow: no 243
                    PaletteCase{24, {0, 26, 26}},       // first cyan
                    PaletteCase{28, {0, 230, 230}},     // last cyan
                    PaletteCase{29, {26, 0, 26}},       // first magenta
                    PaletteCase{33, {230, 0, 230}},     // last magenta
                    PaletteCase{34, {26, 26, 26}},      // first grey
                    PaletteCase{39, {243, 243, 243}},   // last grey
                    PaletteCase{40, {0, 0, 0}},         // cube origin
                    PaletteCase{41, {0, 0, 51}},        // blue changes fastest
                    PaletteCase{46, {0, 51, 0}},        // then green
                    PaletteCase{76, {51, 0, 0}},        // red slowest
                    PaletteCase{220, {255, 0, 0}},      // 40 + 36 * 5
                    PaletteCase{255, {255, 255, 255}}));

// Entry 40 + 36r + 6g + b has each channel at 51 times its level, so levels 0 to 5 give 0 to 255,
// and r = g = b = 5 is entry 255, white.
TEST(FramePalette, CubeFollowsItsFormulaEverywhere) {
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        // The 216 cube entries run from 40 to 255 and fill the rest of the 256-entry palette.
        const auto entry = static_cast<std::size_t>(40 + 36 * r + 6 * g + b);
        const Rgb expected{static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                           static_cast<std::uint8_t>(51 * b)};
        EXPECT_EQ(frame_palette()[entry], expected) << "entry " << entry;
      }
    }
  }
}

}  // namespace
}  // namespace tessilon
