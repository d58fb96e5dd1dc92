// How the program end and the run-time error handler leave the viewer's code:
// as exceptions that only SdlPlatform::run() catches, so that the stack
// unwinds and the window system is shut down before the process exits.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tessilon::sdl {

struct ProgramEnd {};

struct ErrorRaised {
  RuntimeError error;
};

// The X server refused a request, e.g. because the window is gone: one line.
struct WindowSystemFailed {
  std::string what;
};

// Process exit statuses.
inline constexpr int kExitEnded = 0;
inline constexpr int kExitRuntimeError = 1;
inline constexpr int kExitNoDisplay = 2;
inline constexpr int kExitWindowSystem = 3;

}  // namespace tessilon::sdl
