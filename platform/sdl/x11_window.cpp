/*
 * Gathers the X11 work an SDL window needs beyond SDL: Motif frame hints for a fixed, movable
 * window, the icon as _NET_WM_ICON pictures plus a two-colour WM_HINTS bitmap and mask, the
 * keyboard-focus request, tests for the window's destruction, and the record of refused requests
 * with the protocol and I/O error handlers. Each public function first maps the SDL window to its
 * X display and window with x11_of. When the window is not an X11 one, it does nothing or answers
 * as if all were well. The record and the I/O handler belong in place before SDL opens the
 * display, and the frame hints before the window is mapped.
 */
#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// The X11 display and window behind an SDL window, if it is an X11 one.
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

// SDL_VERSION fills in the version that SDL_GetWindowWMInfo checks the struct against.
std::optional<X11Window> x11_of(SDL_Window* window) {
  if (window == nullptr) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// _NET_WM_ICON: for each picture its width, its height, then its pixels as
// ARGB, one CARDINAL (a long on the client side) each.
std::vector<unsigned long> net_wm_icon() {
  // Each item is an unsigned long, as Xlib expects for format-32 data even where a long is 64
  // bits; for a size of 16, the picture adds 2 + 256 items.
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
  // For a size of 20, row_bytes is 27 / 8 = 3 and the bitmap is 60 bytes; the pixel in row 1,
  // column 10 sets bit 2 of byte 1 * 3 + 1 = 4.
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
  // The mask keeps every opaque pixel, so opaque pixels whose red is not 0 show as background
  // while transparent ones are left out.
  const std::vector<char> opaque = bitmap_bits(picture, [](const IconPixel& p) { return p.a != 0; });
  const Pixmap icon = XCreateBitmapFromData(display, xwindow, black.data(), size, size);
  const Pixmap mask = XCreateBitmapFromData(display, xwindow, opaque.data(), size, size);
  // Existing hints are read back so that only the icon fields change and flags already set stay in
  // place.
  XWMHints* hints = XGetWMHints(display, xwindow);
  if (hints == nullptr) hints = XAllocWMHints();
  if (hints == nullptr) return;
  hints->flags |= IconPixmapHint | IconMaskHint;
  hints->icon_pixmap = icon;
  hints->icon_mask = mask;
  XSetWMHints(display, xwindow, hints);
  XFree(hints);
}

// Xlib's error handler is given nothing of ours: the record in force.
ProtocolErrors* current_record = nullptr;

// Makes no Xlib call, as an error handler must not: it only takes note.
int note_protocol_error(Display*, XErrorEvent* event) {
  // current_record is null once its record has been destroyed, and errors that come after that are
  // dropped.
  if (current_record != nullptr) {
    current_record->note({event->error_code, event->request_code, event->minor_code,
                          event->resourceid});
  }
  return 0;
}

// Xlib calls this when the connection breaks and exits by itself if it returns; _Exit ends the
// process here with kExitNoDisplay, running no destructors or atexit handlers.
int display_lost(Display*) {
  std::fputs("tessilon: the connection to the display was lost\n", stderr);
  std::_Exit(kExitNoDisplay);
}

// Whether the running window manager takes requests to activate a window.
bool manager_activates(const X11Window& x) {
  const Window root = DefaultRootWindow(x.display);
  const Atom supported = XInternAtom(x.display, "_NET_SUPPORTED", False);
  const Atom active = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Reads at most 4096 atoms of the root's _NET_SUPPORTED; a missing property, another type or
  // format, or a failed read all count as not supported.
  if (XGetWindowProperty(x.display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success) {
    return false;
  }
  bool found = false;
  if (data != nullptr && type == XA_ATOM && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    found = std::find(atoms, atoms + count, active) != atoms + count;
  }
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

void set_fixed_frame_hints(SDL_Window* window) {
  const auto x = x11_of(window);
  if (!x) return;
  const Atom hints_atom = XInternAtom(x->display, "_MOTIF_WM_HINTS", False);
  const std::array<unsigned long, 5> hints = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                              kDecorBorder | kDecorTitle, 0, 0};
  XChangeProperty(x->display, x->window, hints_atom, hints_atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints.data()),
                  static_cast<int>(hints.size()));
  XFlush(x->display);
}

bool set_icon_pictures(SDL_Window* window) {
  const auto x = x11_of(window);
  if (!x) return false;
  const Atom icon_atom = XInternAtom(x->display, "_NET_WM_ICON", False);
  const std::vector<unsigned long> icon = net_wm_icon();
  XChangeProperty(x->display, x->window, icon_atom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
  set_two_colour_icon(x->display, x->window);
  XFlush(x->display);
  return true;
}

// While kNotYet comes back, the caller is to ask again later; kAsked also covers a window that is
// not X11 or whose attributes cannot be read.
FocusAsked ask_for_focus(SDL_Window* window) {
  const auto x = x11_of(window);
  // Elsewhere (Wayland) the compositor alone gives the focus.
  if (!x) return FocusAsked::kAsked;
  // A window that is mapped but not viewable (its frame not yet mapped by the
  // window manager) cannot take the focus: X refuses with BadMatch.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x->display, x->window, &attributes) == 0) return FocusAsked::kAsked;
  if (attributes.map_state != IsViewable) return FocusAsked::kNotYet;
  // The request goes to the root with the substructure masks, where a window manager that
  // redirects the root's children receives it.
  if (manager_activates(*x)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x->window;
    event.xclient.message_type = XInternAtom(x->display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // asked by an application
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x->display, DefaultRootWindow(x->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    // With RevertToParent, the focus passes to the window's parent should the window become
    // unviewable.
    XSetInputFocus(x->display, x->window, RevertToParent, CurrentTime);
  }
  XFlush(x->display);
  return FocusAsked::kAsked;
}

// True only for an X11 DestroyNotify naming this window; such messages reach SDL's queue only
// while SDL_SYSWMEVENT is enabled.
bool destroys(SDL_Window* window, const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  if (event.type != DestroyNotify) return false;
  const auto x = x11_of(window);
  return x && event.xdestroywindow.window == x->window;
}

bool window_exists(SDL_Window* window) {
  const auto x = x11_of(window);
  // A window that is not an X11 one is taken to exist; for an X11 one, a refused look answers
  // false, and that refusal is also noted in the record in force.
  if (!x) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(x->display, x->window, &attributes) != 0;
}

ProtocolErrors::ProtocolErrors() {
  current_record = this;
  XSetErrorHandler(note_protocol_error);
}

ProtocolErrors::~ProtocolErrors() {
  if (current_record == this) current_record = nullptr;
}

void ProtocolErrors::note(const Error& error) {
  if (count_ < errors_.size()) errors_[count_++] = error;
}

std::vector<ProtocolErrors::Error> ProtocolErrors::take() {
  // Copies the first count_ entries, oldest first, and resets count_ so the next call returns only
  // errors noted after this one.
  std::vector<Error> taken(errors_.begin(), errors_.begin() + static_cast<std::ptrdiff_t>(count_));
  count_ = 0;
  return taken;
}

bool window_gone(SDL_Window* window, const ProtocolErrors::Error& error) {
  // The window's X id is looked up at each call; an error counts only when it is BadWindow or
  // BadDrawable and names that id, never for a non-X11 window.
  const bool gone = error.error_code == BadWindow || error.error_code == BadDrawable;
  const auto x = x11_of(window);
  return gone && x && error.resource == x->window;
}

std::string describe(SDL_Window* window, const ProtocolErrors::Error& error) {
  // The buffer is zero-filled, so the text stays empty when the window is not an X11 one; codes 3,
  // 20 and 0 end the line with ", error 3, request 20.0)".
  std::array<char, 160> text{};
  if (const auto x = x11_of(window)) {
    XGetErrorText(x->display, error.error_code, text.data(), static_cast<int>(text.size()));
  }
  return "the X server refused a request (" + std::string(text.data()) + ", error " +
         std::to_string(error.error_code) + ", request " + std::to_string(error.request_code) +
         "." + std::to_string(error.minor_code) + ")";
}

// Installed before SDL opens the display, so a loss at any moment after that goes to display_lost.
void exit_when_display_lost() { XSetIOErrorHandler(display_lost); }

}  // namespace tessilon::sdl
