// Whether the window has been destroyed by another program: from its own
// DestroyNotify, or by asking the X server. On other window systems it never
// is.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace tessilon::sdl {

// Whether a window-system event says that this window has been destroyed.
bool destroys(SDL_Window* window, const SDL_SysWMmsg& message);

// Whether the window still exists on the X server, asked with a round trip
// (a refusal is recorded as any other, and so decides the window's loss).
bool window_exists(SDL_Window* window);

}  // namespace tessilon::sdl
