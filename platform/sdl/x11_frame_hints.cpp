/*
 * Writes the Motif hints property on the X11 window behind an SDL window and flushes it at once; a
 * window on another window system is left untouched.
 */
#include "platform/sdl/x11_frame_hints.h"

#include <array>

#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr unsigned long kHintsFunctions = 1UL << 0;
constexpr unsigned long kHintsDecorations = 1UL << 1;
constexpr unsigned long kFunctionMove = 1UL << 2;
constexpr unsigned long kDecorBorder = 1UL << 1;
constexpr unsigned long kDecorTitle = 1UL << 3;

}  // namespace

void set_fixed_frame_hints(SDL_Window* window) {
  const auto x = x11_of(window);
  if (!x) return;
  const Atom hints_atom = XInternAtom(x->display, "_MOTIF_WM_HINTS", False);
  // The five fields in order: flags saying that the functions and decorations fields are given,
  // moving as the only function, border and title as the only decorations, then input mode and
  // status left at 0.
  const std::array<unsigned long, 5> hints = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                              kDecorBorder | kDecorTitle, 0, 0};
  XChangeProperty(x->display, x->window, hints_atom, hints_atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()),
                  static_cast<int>(hints.size()));
  XFlush(x->display);
}

}  // namespace tessilon::sdl
