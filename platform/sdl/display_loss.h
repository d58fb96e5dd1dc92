// The loss of the connection to the display: one line on stderr and its own
// status, at once, whichever window system it was.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

[[noreturn]] void exit_for_lost_display();

// Whether the window's Wayland connection has failed: SDL tells that only as
// a quit event, like any other. False on other window systems.
bool wayland_connection_lost(SDL_Window* window);

}  // namespace tessilon::sdl
