// What the window needs of X11 directly, beyond SDL: the window-manager hints
// for a fixed window without close, minimise or maximise buttons, the icon in
// all its pictures, and a clear end when the display goes away or refuses a
// request. Each does nothing on other window systems.
#pragma once

#include <SDL.h>

#include <string>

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

// From now on an X protocol error (a request the X server refused, as when
// another client has destroyed the window) is recorded for protocol_failure()
// in place of Xlib's report and exit. Call it before SDL opens the display:
// SDL hands errors on to the handler it found there, and puts it back when it
// closes the display, so that none escapes at the end either.
void record_protocol_errors();

// One line on the first protocol error recorded, or empty if none was.
std::string protocol_failure(SDL_Window* window);

// From now on a lost connection to the display ends the process at once with
// a one-line message on stderr and a non-zero status, in place of Xlib's own
// report.
void exit_when_display_lost(SDL_Window* window);

}  // namespace tessilon::sdl
