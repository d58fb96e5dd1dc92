// The keyboard focus, asked for as X11 window managers expect. Other window
// systems are asked nothing: there the compositor alone gives the focus.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

enum class FocusAsked {
  kNotYet,  // the window is not viewable yet: ask again later
  kAsked,
};

// Asks for the keyboard focus once the window is viewable: through the
// window manager (_NET_ACTIVE_WINDOW) where one runs that offers that, else
// directly. A window manager may still keep the focus elsewhere by its own
// policy.
FocusAsked ask_for_focus(SDL_Window* window);

}  // namespace tessilon::sdl
