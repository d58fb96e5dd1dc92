#include "platform/sdl/x11_focus.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {
namespace {

// A property's 32-bit items of the given type (each a long on the client
// side); none where it is missing, of another type or not to be read.
std::vector<unsigned long> items(Display* display, Window window, Atom property, Atom type,
                                 long most) {
  Atom found_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> read;
  if (XGetWindowProperty(display, window, property, 0, most, False, type, &found_type, &format,
                         &count, &after, &data) != Success) {
    return read;
  }
  if (data != nullptr && found_type == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    read.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return read;
}

// The window a WINDOW property names, if it names one.
std::optional<Window> named_window(Display* display, Window window, Atom property) {
  const std::vector<unsigned long> named = items(display, window, property, XA_WINDOW, 1);
  if (named.size() != 1) return std::nullopt;
  return named.front();
}

int ignore_error(Display*, XErrorEvent*) { return 0; }

// Whether a window manager runs: the root names its check window, and that
// window names itself. One that has ended can leave the root naming a window
// that is gone; the server then refuses the look at it (BadWindow), which
// says only that, so that refusal goes to no record: the requests before it
// are settled first, and for this one round trip errors are dropped.
bool manager_running(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const auto named = named_window(display, DefaultRootWindow(display), check);
  if (!named) return false;
  XSync(display, False);
  const auto handler = XSetErrorHandler(ignore_error);
  const auto itself = named_window(display, *named, check);
  XSetErrorHandler(handler);
  return itself == named;
}

// Whether the running window manager takes requests to activate a window.
bool manager_activates(const X11Window& x) {
  if (!manager_running(x.display)) return false;
  const Atom supported = XInternAtom(x.display, "_NET_SUPPORTED", False);
  const Atom active = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
  const std::vector<unsigned long> atoms =
      items(x.display, DefaultRootWindow(x.display), supported, XA_ATOM, 4096);
  return std::find(atoms.begin(), atoms.end(), active) != atoms.end();
}

}  // namespace

FocusAsked ask_for_focus(SDL_Window* window) {
  const auto x = x11_of(window);
  // Elsewhere (Wayland) the compositor alone gives the focus.
  if (!x) return FocusAsked::kAsked;
  // A window that is mapped but not viewable (its frame not yet mapped by the
  // window manager) cannot take the focus: X refuses with BadMatch.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x->display, x->window, &attributes) == 0) return FocusAsked::kAsked;
  if (attributes.map_state != IsViewable) return FocusAsked::kNotYet;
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
    XSetInputFocus(x->display, x->window, RevertToParent, CurrentTime);
  }
  XFlush(x->display);
  return FocusAsked::kAsked;
}

}  // namespace tessilon::sdl
