/*
 * Maps an SDL window to its X11 display and window through SDL's window-manager info; it gives
 * nothing for null, for a failed lookup or for another subsystem.
 */
#include "platform/sdl/x11_handle.h"

#include <SDL_syswm.h>

namespace tessilon::sdl {

std::optional<X11Window> x11_of(SDL_Window* window) {
  if (window == nullptr) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}


}  // namespace tessilon::sdl
