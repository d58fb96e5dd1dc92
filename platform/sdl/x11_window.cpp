#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/icon/icon.h"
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

// _NET_WM_ICON: for each picture its width, its height, then its pixels as
// ARGB, one CARDINAL (a long on the client side) each.
std::vector<unsigned long> net_wm_icon() {
  std::vector<unsigned long> data;
  for (const int size : kIconSizes) {
    const IconPicture picture = colour_icon(size);
    data.push_back(static_cast<unsigned long>(size));
    data.push_back(static_cast<unsigned long>(size));
    for (const IconPixel& p : picture.pixels) {
      data.push_back((static_cast<unsigned long>(p.a) << 24) | (static_cast<unsigned long>(p.r) << 16) |
                     (static_cast<unsigned long>(p.g) << 8) | p.b);
    }
  }
  return data;
}

// A bitmap in X's own layout: rows padded to whole bytes, the leftmost pixel
// in the lowest bit.
template <typename Set>
std::vector<char> bitmap_bits(const IconPicture& picture, Set is_set) {
  const int row_bytes = (picture.size + 7) / 8;
  std::vector<char> bits(static_cast<std::size_t>(row_bytes * picture.size), 0);
  for (int row = 0; row < picture.size; ++row) {
    for (int column = 0; column < picture.size; ++column) {
      if (!is_set(picture.pixels[static_cast<std::size_t>(row * picture.size + column)])) continue;
      char& byte = bits[static_cast<std::size_t>(row * row_bytes + column / 8)];
      byte = static_cast<char>(byte | (1 << (column % 8)));
    }
  }
  return bits;
}

void set_two_colour_icon(Display* display, Window xwindow) {
  const IconPicture picture = two_colour_icon();
  const auto size = static_cast<unsigned>(picture.size);
  // In an icon bitmap 1 is the foreground, which window managers draw black.
  const std::vector<char> black =
      bitmap_bits(picture, [](const IconPixel& p) { return p.a != 0 && p.r == 0; });
  const std::vector<char> opaque = bitmap_bits(picture, [](const IconPixel& p) { return p.a != 0; });
  const Pixmap icon = XCreateBitmapFromData(display, xwindow, black.data(), size, size);
  const Pixmap mask = XCreateBitmapFromData(display, xwindow, opaque.data(), size, size);
  XWMHints* hints = XGetWMHints(display, xwindow);
  if (hints == nullptr) hints = XAllocWMHints();
  if (hints == nullptr) return;
  hints->flags |= IconPixmapHint | IconMaskHint;
  hints->icon_pixmap = icon;
  hints->icon_mask = mask;
  XSetWMHints(display, xwindow, hints);
  XFree(hints);
}

struct ProtocolError {
  bool seen = false;
  int error_code = 0;
  int request_code = 0;
  int minor_code = 0;
  XID resource = 0;
};

// Xlib's error handler is given nothing of ours, so the first error waits
// here until the platform looks.
ProtocolError first_protocol_error;

// Makes no Xlib call, as an error handler must not: it only takes note.
int note_protocol_error(Display*, XErrorEvent* event) {
  if (!first_protocol_error.seen) {
    first_protocol_error = {true, event->error_code, event->request_code, event->minor_code,
                            event->resourceid};
  }
  return 0;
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

bool set_icon_pictures(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return false;
  const Atom icon_atom = XInternAtom(display, "_NET_WM_ICON", False);
  const std::vector<unsigned long> icon = net_wm_icon();
  XChangeProperty(display, xwindow, icon_atom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
  set_two_colour_icon(display, xwindow);
  XFlush(display);
  return true;
}

void record_protocol_errors() { XSetErrorHandler(note_protocol_error); }

std::string protocol_failure(SDL_Window* window) {
  const ProtocolError& error = first_protocol_error;
  if (!error.seen) return {};
  Display* display = nullptr;
  Window xwindow = 0;
  const bool x11 = window != nullptr && x11_of(window, display, xwindow);
  const bool window_gone = error.error_code == BadWindow || error.error_code == BadDrawable;
  if (x11 && window_gone && error.resource == xwindow) {
    return "the window was destroyed by another program";
  }
  std::array<char, 160> text{};
  if (x11) XGetErrorText(display, error.error_code, text.data(), static_cast<int>(text.size()));
  return "the X server refused a request (" + std::string(text.data()) + ", error " +
         std::to_string(error.error_code) + ", request " + std::to_string(error.request_code) +
         "." + std::to_string(error.minor_code) + ")";
}

void exit_when_display_lost(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_of(window, display, xwindow)) return;
  XSetIOErrorHandler(display_lost);
}

}  // namespace tessilon::sdl
