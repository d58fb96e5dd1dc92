// What a window manager that was killed leaves on the root window: the
// properties that say it runs and takes activation requests, its check
// window named there gone with its connection.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("stale_manager: cannot open the display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  const Atom check_atom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const auto* check_data = reinterpret_cast<const unsigned char*>(&check);
  XChangeProperty(display, check, check_atom, XA_WINDOW, 32, PropModeReplace, check_data, 1);
  XChangeProperty(display, root, check_atom, XA_WINDOW, 32, PropModeReplace, check_data, 1);
  const std::array<Atom, 2> supported{check_atom, XInternAtom(display, "_NET_ACTIVE_WINDOW", False)};
  XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(supported.data()),
                  static_cast<int>(supported.size()));
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
