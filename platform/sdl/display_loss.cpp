#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/program_exit.h"

namespace tessilon::sdl {

void exit_for_lost_display() {
  std::fputs("tessilon: the connection to the display was lost\n", stderr);
  std::_Exit(kExitNoDisplay);
}

bool wayland_connection_lost(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_WAYLAND) {
    return false;
  }
  // Looked up where SDL's Wayland client library already is, rather than
  // linked: the program needs nothing of Wayland's at build time.
  using GetError = int (*)(wl_display*);
  const auto get_error = reinterpret_cast<GetError>(dlsym(RTLD_DEFAULT, "wl_display_get_error"));
  return get_error != nullptr && get_error(info.info.wl.display) != 0;
}

}  // namespace tessilon::sdl
