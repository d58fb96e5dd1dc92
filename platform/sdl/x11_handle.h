// The X11 display and window behind an SDL window, for what the window needs
// of X11 beyond SDL. Nothing for a window on another window system.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

#include <optional>

namespace tessilon::sdl {

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Window> x11_of(SDL_Window* window);

}  // namespace tessilon::sdl
