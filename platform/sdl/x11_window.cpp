#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/program_exit.h"

namespace tessilon::sdl {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr unsigned long kHintsFunctions = 1UL << 0;
constexpr unsigned long kHintsDecorations = 1UL << 1;
constexpr unsigned long kFunctionMove = 1UL << 2;
constexpr unsigned long kDecorBorder = 1UL << 1;
constexpr unsigned long kDecorTitle = 1UL << 3;

bool x11_of(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

int display_lost(Display*) {
  std::fputs("tessilon: the connection to the display was lost\n", stderr);
  std::_Exit(kExitNoDisplay);
}

}  // namespace

void set_fixed_frame_hints(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return;
  const Atom hints_atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  const std::array<unsigned long, 5> hints = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                              kDecorBorder | kDecorTitle, 0, 0};
  XChangeProperty(display, xwindow, hints_atom, hints_atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()),
                  static_cast<int>(hints.size()));
  XFlush(display);
}

void exit_when_display_lost(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return;
  XSetIOErrorHandler(display_lost);
}

}  // namespace tessilon::sdl
