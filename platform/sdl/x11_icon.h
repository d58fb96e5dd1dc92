// The icon in all its pictures, offered to the window manager.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

// Both colour pictures in _NET_WM_ICON, and the two-colour one as the
// WM_HINTS icon bitmap and mask, which window managers without colour icons
// show. False when the window is not an X11 one (and nothing was set).
bool set_icon_pictures(SDL_Window* window);

}  // namespace tessilon::sdl
