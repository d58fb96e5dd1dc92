// The ends of the process, bounded in time. SIGTERM and SIGINT ask for the
// program's end, which the event processing call carries out as the window
// system's close request; from such a request, or from the moment the
// program has decided to end, the process is gone within kEndLimit, whatever
// the window system still waits for (SDL's tear-down waits for X events that
// a destroyed window never sends). Signal handlers and a timer are process
// state by nature: this unit holds all of it.
#pragma once

#include <chrono>

namespace tessilon::process {

inline constexpr std::chrono::milliseconds kEndLimit{500};

// Takes SIGTERM and SIGINT from now on. Call it before SDL starts, so that
// SDL keeps its own handlers, which act only while events are read, out.
void catch_end_signals();

// Whether SIGTERM or SIGINT has come.
bool end_requested();

// The status the process ends with if an end runs out of time (0 until set):
// the status of the end under way.
void set_status_at_limit(int status);

// From now on the process ends with `status` within kEndLimit at the latest.
// An earlier limit stays. Does nothing before catch_end_signals().
void end_within_limit(int status);

}  // namespace tessilon::process
