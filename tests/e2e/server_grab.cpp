// Another client holds the X server while a user's input reaches the
// program: it grabs the server, sends the input through XTEST, and lets go
// only after the given time. The program sees the input but none of its
// requests is answered until then.
//   server_grab <milliseconds>            (only holds it)
//   server_grab <milliseconds> key <keysym>
//   server_grab <milliseconds> double-click <x> <y>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

int usage() {
  std::fputs("usage: server_grab <ms> [key <keysym> | double-click <x> <y>]\n", stderr);
  return 64;
}

void click(Display* display) {
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view input = argc > 2 ? argv[2] : "";
  if ((input.empty() && argc != 2) || (input == "key" && argc != 4) ||
      (input == "double-click" && argc != 5) ||
      (!input.empty() && input != "key" && input != "double-click")) {
    return usage();
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("server_grab: cannot open the display\n", stderr);
    return 69;
  }
  XGrabServer(display);
  if (input == "key") {
    const KeySym keysym = XStringToKeysym(argv[3]);
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (code == 0) {
      std::fprintf(stderr, "server_grab: no key for %s\n", argv[3]);
      return 65;
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
  } else if (input == "double-click") {
    XTestFakeMotionEvent(display, -1, std::atoi(argv[3]), std::atoi(argv[4]), CurrentTime);
    click(display);
    click(display);
  }
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
  XUngrabServer(display);
  XCloseDisplay(display);
  return 0;
}
