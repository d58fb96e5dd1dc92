// How the program end and the run-time error handler leave the viewer's code:
// as exceptions that only SdlPlatform::run() catches, so that the stack
// unwinds and the window system is shut down before the process exits.
#pragma once

#include "platform/platform.h"

namespace tessilon::sdl {

struct ProgramEnd {};

struct ErrorRaised {
  RuntimeError error;
};

// Another program has destroyed the window: one line, a status of its own.
struct WindowGone {};

// Process exit statuses.
inline constexpr int kExitEnded = 0;
inline constexpr int kExitRuntimeError = 1;
inline constexpr int kExitNoDisplay = 2;
inline constexpr int kExitWindowGone = 3;

inline constexpr const char* kWindowGoneLine = "tessilon: the window was destroyed by another program";

}  // namespace tessilon::sdl
