// Palette entries the drawing uses, by name.
#pragma once

#include <cstdint>

#include "platform/picture/palette.h"
#include "tools/draw_frames/raster.h"

namespace tessilon::art {

// draw_roller treats a pin entry of 0 as no pin, so black can never be drawn as a pin colour.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kCamRed = cube_entry(5, 0, 0);        // 220
inline constexpr std::uint8_t kCamBlue = cube_entry(0, 0, 5);       // 45
inline constexpr std::uint8_t kAmber = cube_entry(5, 4, 0);         // 244
inline constexpr std::uint8_t kOrange = cube_entry(5, 3, 0);        // 238
// A fixed entry number, not built with cube_entry, like the other plain numbers here.
inline constexpr std::uint8_t kPistonCyan = 28;                     // (0, 230, 230)
inline constexpr std::uint8_t kPistonBright = cube_entry(0, 5, 5);  // 75
inline constexpr std::uint8_t kPivotGreen = 12;                     // (0, 243, 0)
inline constexpr std::uint8_t kBrick = cube_entry(4, 1, 0);         // 190
inline constexpr std::uint8_t kBrown = cube_entry(3, 1, 0);         // 154
inline constexpr std::uint8_t kDarkRed = 4;                         // (179, 0, 0)

// Pale greens, dark to light.
inline const Ramp kRodGreens{cube_entry(1, 3, 2), cube_entry(2, 3, 2), cube_entry(2, 4, 2),
                             cube_entry(2, 4, 3), cube_entry(2, 5, 3)};
// Its first, second and last entries are kRodGreens' second, fourth and fifth, and its second and
// third form kBoreGreens.
inline const Ramp kRollerGreens{cube_entry(2, 3, 2), cube_entry(2, 4, 3), cube_entry(3, 4, 3),
                                cube_entry(2, 5, 3)};
inline const Ramp kBoreGreens{cube_entry(2, 4, 3), cube_entry(3, 4, 3)};
// Five consecutive fixed entries, ending at kPivotGreen's 12.
inline const Ramp kPivotGreens{8, 9, 10, 11, 12};
// The same two colours are also painted directly on the lever's rims and on the rims of its
// recess.
inline const Ramp kLeverAmber{kOrange, kAmber};
// kDarkRed also outlines both bores on its own.
inline const Ramp kHousingBrowns{kDarkRed, kBrown, kBrick};
inline const Ramp kCageCyans{cube_entry(0, 2, 2), cube_entry(0, 3, 3), cube_entry(0, 4, 4)};
// Three consecutive fixed entries for the bolt heads and shaft; 34 alone also marks the bolt
// slots.
inline const Ramp kGreys{34, 35, 36};

}  // namespace tessilon::art
