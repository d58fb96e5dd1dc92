// Starts a program and destroys its window as soon as it is created and
// named, before the program has shown it (while it reads its pictures), as
// another client on the desktop may. Then waits for the program and ends
// with its status (128 + signal if it died by one).
//   destroy_on_creation <window name prefix> <program> [args...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

bool named(Display* display, Window window, std::string_view prefix) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool match = std::string_view(name).substr(0, prefix.size()) == prefix;
  XFree(name);
  return match;
}

// A window destroyed meanwhile, or any other refusal, is no failure here.
int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: destroy_on_creation <window name prefix> <program> [args...]\n", stderr);
    return 64;
  }
  const std::string_view prefix = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("destroy_on_creation: cannot open the display\n", stderr);
    return 69;
  }
  XSetErrorHandler(ignore_error);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const pid_t program = fork();
  if (program == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  // Its windows, checked again at each change of their properties until one
  // carries the name.
  Window destroyed = 0;
  int status = 0;
  bool reaped = false;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (destroyed == 0 && Clock::now() < deadline) {
    if (XPending(display) == 0) {
      if (waitpid(program, &status, WNOHANG) == program) {
        reaped = true;
        break;
      }
      usleep(200);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    Window candidate = 0;
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      candidate = event.xcreatewindow.window;
      XSelectInput(display, candidate, PropertyChangeMask);
    } else if (event.type == PropertyNotify) {
      candidate = event.xproperty.window;
    }
    if (candidate != 0 && named(display, candidate, prefix)) {
      XDestroyWindow(display, candidate);
      XSync(display, False);
      destroyed = candidate;
    }
  }
  if (destroyed == 0) {
    std::fputs("destroy_on_creation: the window was not seen\n", stderr);
    kill(program, SIGKILL);
  }
  while (!reaped && waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  if (destroyed == 0) return 70;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
