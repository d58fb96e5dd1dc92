// What the window needs of X11 directly, beyond SDL: the window-manager hints
// for a fixed window without close, minimise or maximise buttons, the icon in
// all its pictures, and a clear end when the display goes away. Each does
// nothing on other window systems.
#pragma once

#include <SDL.h>

namespace tessilon::sdl {

// Keeps the title and the border but offers only moving: no resizing, no
// minimise, maximise or close. Must come before the window is mapped, since
// some window managers read the hints only then.
void set_fixed_frame_hints(SDL_Window* window);

// Offers the icon's pictures to the window manager: both colour pictures in
// _NET_WM_ICON, and the two-colour one as the WM_HINTS icon bitmap and mask,
// which window managers without colour icons show. False when the window is
// not an X11 one (and nothing was set).
bool set_icon_pictures(SDL_Window* window);

// From now on a lost connection to the display ends the process at once with
// a one-line message on stderr and a non-zero status, in place of Xlib's own
// report.
void exit_when_display_lost(SDL_Window* window);

}  // namespace tessilon::sdl
