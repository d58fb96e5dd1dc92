// The look of the display box: a classic light grey face with a 2-pixel
// sunken bevel (dark edges top and left, light edges bottom and right).
#pragma once

#include <cstdint>

namespace tessilon::sdl {

struct Colour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

struct BoxStyle {
  Colour background;
  Colour outer_top_left;
  Colour outer_bottom_right;
  Colour inner_top_left;
  Colour inner_bottom_right;
};

inline constexpr BoxStyle kBoxStyle{
    .background = {192, 192, 192},
    .outer_top_left = {128, 128, 128},
    .outer_bottom_right = {255, 255, 255},
    .inner_top_left = {64, 64, 64},
    .inner_bottom_right = {223, 223, 223},
};

}  // namespace tessilon::sdl
