/*
 * Detects the loss of the X window found through x11_of, either from a DestroyNotify naming it or
 * from a failed attribute query.
 */
#include "platform/sdl/x11_window_loss.h"

#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {

bool destroys(SDL_Window* window, const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  if (event.type != DestroyNotify) return false;
  const auto x = x11_of(window);
  return x && event.xdestroywindow.window == x->window;
}

bool window_exists(SDL_Window* window) {
  const auto x = x11_of(window);
  // Without an X11 window nothing can be asked, so it counts as existing.
  if (!x) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(x->display, x->window, &attributes) != 0;
}

}  // namespace tessilon::sdl
