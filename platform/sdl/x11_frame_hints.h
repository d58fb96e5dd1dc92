// The window-manager hints for a fixed window: the title and the border, but
// only moving, no resizing, minimise, maximise or close. Nothing on other
// window systems.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

// Must come before the window is mapped, since some window managers read the
// hints only then.
void set_fixed_frame_hints(SDL_Window* window);

}  // namespace tessilon::sdl
