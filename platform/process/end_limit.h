// The ends of the process, bounded in time. SIGTERM and SIGINT ask for the
// program's end, which the event processing call carries out as the window
// system's close request. Once an end is decided, by such a request, by the
// program or by the loss of its window, the process is gone within kEndLimit,
// whatever the window system still waits for (another client may hold the X
// server; SDL waits for events that a destroyed window never sends). Signal
// handlers and a timer are process state by nature: this unit holds all of it.
#pragma once

#include <chrono>

namespace tessilon::process {

inline constexpr std::chrono::milliseconds kEndLimit{500};

// Takes SIGTERM and SIGINT from now on, but leaves either alone where the
// process was started with it ignored (as a shell does for a background job).
// The first thing main does: so SDL keeps its own handlers, which act only
// while events are read, out, and no moment of the start is left uncovered.
void catch_end_signals();

// Whether SIGTERM or SIGINT has come.
bool end_requested();

// The end is decided: from now on the process ends with `status` within
// kEndLimit at the latest. The limit runs from the first call; a later call
// only changes the status, as the end's cause becomes better known. `why`,
// if given, goes on stderr at once, unless an earlier call told one. Safe in
// any handler; does nothing but set the status before catch_end_signals().
void end_within_limit(int status, const char* why = nullptr);

// A run-time error is on the screen and awaits the user's answer: an end
// signal from now on ends the process at once with `status`, as the answer
// would, and so does the limit of an end decided before.
void await_answer(int status);

}  // namespace tessilon::process
