#include "platform/sdl/video_session.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tessilon::sdl {
namespace {

// Drivers that open no window anyone can see.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Whether the user's SDL_VIDEODRIVER (a comma-separated list) names `driver`.
bool asked_for(std::string_view driver) {
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (requested == nullptr) return false;
  std::string_view list = requested;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (same_name(list.substr(0, comma), driver)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Without a runtime directory no Wayland compositor can be reached, and
// probing for one only prints a stray line on stderr.
bool wayland_possible() {
  const char* runtime_dir = SDL_getenv("XDG_RUNTIME_DIR");
  const char* wayland_display = SDL_getenv("WAYLAND_DISPLAY");
  return (runtime_dir != nullptr && *runtime_dir != '\0') ||
         (wayland_display != nullptr && *wayland_display == '/');
}

std::string named(const char* variable) {
  const char* value = SDL_getenv(variable);
  if (value == nullptr || *value == '\0') return std::string(variable) + " is not set";
  return std::string(variable) + "=" + value;
}

// Every place a display was looked for.
std::string where() {
  std::string tried = named("DISPLAY") + ", " + named("WAYLAND_DISPLAY");
  const char* wayland_display = SDL_getenv("WAYLAND_DISPLAY");
  if (wayland_display != nullptr && *wayland_display != '\0' && !wayland_possible()) {
    tried += " without XDG_RUNTIME_DIR";
  }
  return tried;
}

}  // namespace

VideoSession::VideoSession() {
  // The click that activates the window is a click on the box as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A drag that starts over the box goes on reporting motion outside it.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");

  // TrueColor rather than SDL's first choice, DirectColor: once a window
  // manager installs a DirectColor window's colour map, the pictures' colours
  // come out changed. A user's own setting still wins.
  SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);

  // A default only: the user's SDL_VIDEODRIVER still wins.
  if (!wayland_possible()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);

  // The end signals are the program's own (main takes them first), acting
  // also while no events are read; SDL's would not.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  exit_when_display_lost();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    failure_ = "cannot open a display (" + where() + "): " + SDL_GetError();
    return;
  }
  started_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  // On X11, the window surface without an OpenGL context: the X window keeps
  // its id and a show is a shared-memory copy. Other drivers (Wayland) have
  // no window surface of their own and need SDL's texture in its place.
  // SDL reads the hint when the surface is first asked for.
  if (same_name(name, "x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window system's own events: a window destroyed by another program.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  const bool invisible = std::any_of(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers),
                                     [&](std::string_view d) { return same_name(d, name); });
  if (name.empty() || (invisible && !asked_for(name))) {
    const std::string found = name.empty() ? "no video driver"
                                            : "only SDL's " + std::string(name) + " driver";
    failure_ = "cannot open a display (" + where() + "): " + found + ", which shows nothing";
  }
}

VideoSession::~VideoSession() {
  if (started_) SDL_Quit();
}

}  // namespace tessilon::sdl
