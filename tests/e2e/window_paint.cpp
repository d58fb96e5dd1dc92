// Another X client's hand on a window, to see what the window's owner sends:
//   window_paint mark <window id> <x> <y> <w> <h>   fills the rectangle with
//                                                    the colour (1, 2, 3)
//   window_paint expose <window id>                  asks the owner to draw
//                                                    the whole window again
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const std::string action = argc > 2 ? argv[1] : "";
  if (!(action == "mark" && argc == 7) && !(action == "expose" && argc == 3)) {
    std::fputs("usage: window_paint mark <window id> <x> <y> <w> <h> | expose <window id>\n",
               stderr);
    return 64;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("window_paint: cannot open the display\n", stderr);
    return 1;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  if (action == "mark") {
    XColor colour{};
    colour.red = 1 << 8;
    colour.green = 2 << 8;
    colour.blue = 3 << 8;
    XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, colour.pixel);
    XFillRectangle(display, window, gc, std::atoi(argv[3]), std::atoi(argv[4]),
                   static_cast<unsigned>(std::atoi(argv[5])), static_cast<unsigned>(std::atoi(argv[6])));
    XFreeGC(display, gc);
  } else {
    XClearArea(display, window, 0, 0, 0, 0, True);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
