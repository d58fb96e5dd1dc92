// The program's icon: two cams on one shaft under a lever with its roller,
// drawn in the 16-colour palette's colours.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

inline constexpr int kIconSize = 32;

// A new 32 x 32 RGBA surface holding the icon, or null if SDL cannot make one.
SDL_Surface* make_icon();

}  // namespace tessilon::sdl
