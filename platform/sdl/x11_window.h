// What the window needs of X11 directly, beyond SDL: the window-manager hints
// for a fixed window without close, minimise or maximise buttons, the icon in
// all its pictures, the keyboard focus asked for as window managers expect,
// and clear ends when the display goes away or the window is destroyed. Each
// does nothing on other window systems.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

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

enum class FocusAsked {
  kNotYet,  // the window is not viewable yet: ask again later
  kAsked,
};

// Asks for the keyboard focus once the window is viewable: through the
// window manager (_NET_ACTIVE_WINDOW) where it offers that, else directly.
// A window manager may still keep the focus elsewhere by its own policy.
// Asks nothing of other window systems.
FocusAsked ask_for_focus(SDL_Window* window);

// Whether a window-system event says that this window has been destroyed.
bool destroys(SDL_Window* window, const SDL_SysWMmsg& message);

// Whether the window still exists on the X server, asked with a round trip
// (a refusal is recorded as any other).
bool window_exists(SDL_Window* window);

// The requests the X server refused on this program's connections, kept from
// construction on in place of Xlib's report and exit. Xlib's handler only
// notes them here; the platform reads them after each event processing call.
// One record at a time; construct it before SDL opens the display: SDL hands
// errors on to the handler it found there, and puts that back when it closes
// the display, so that none escapes at the end either.
class ProtocolErrors {
 public:
  struct Error {
    int error_code = 0;
    int request_code = 0;
    int minor_code = 0;
    unsigned long resource = 0;
  };

  ProtocolErrors();
  ~ProtocolErrors();
  ProtocolErrors(const ProtocolErrors&) = delete;
  ProtocolErrors& operator=(const ProtocolErrors&) = delete;

  // The errors noted since the last call, oldest first; of a burst larger
  // than the record, the first ones.
  std::vector<Error> take();

  void note(const Error& error);

 private:
  std::array<Error, 32> errors_{};
  std::size_t count_ = 0;
};

// Whether the error says that this window is gone.
bool window_gone(SDL_Window* window, const ProtocolErrors::Error& error);

// One line naming the error and the refused request.
std::string describe(SDL_Window* window, const ProtocolErrors::Error& error);

// From now on a lost connection to the display ends the process at once with
// a one-line message on stderr and its own status, in place of Xlib's report.
// Call it before SDL opens the display, so that no moment is left out.
void exit_when_display_lost();

}  // namespace tessilon::sdl
