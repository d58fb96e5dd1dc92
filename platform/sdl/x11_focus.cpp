#include "platform/sdl/x11_focus.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <optional>

#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {
namespace {

// The window a WINDOW property names, if it names one.
std::optional<Window> named_window(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) != Success) {
    return std::nullopt;
  }
  std::optional<Window> named;
  if (data != nullptr && type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<const Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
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
  const Window root = DefaultRootWindow(x.display);
  const Atom supported = XInternAtom(x.display, "_NET_SUPPORTED", False);
  const Atom active = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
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
