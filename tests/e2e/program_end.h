// The ways the real program ends, as one table of cases (ends_e2e_test.cpp
// holds the test and most rows; another test file may add rows with its own
// INSTANTIATE_TEST_SUITE_P on ProgramEnds). Each row says what ends the
// program and what it must then do: its output, its status, how soon, and
// whether a message box waits for an answer first.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {

// How soon every end must be over, from its cause: the rows' default.
inline constexpr std::chrono::milliseconds kPromptly{1000};

// The font SDL's X11 message box asks for; without one the box cannot show.
inline constexpr const char* kMessageBoxFont = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

enum class DisplayGiven {
  kOwnServer,  // a private Xvfb, as in every other test
  kUnset,      // DISPLAY not set
  kGone,       // DISPLAY names a server that has gone away
  kNoCompositor,  // DISPLAY not set; WAYLAND_DISPLAY names a socket no one listens on
};

struct Ending {
  const char* name;
  DisplayGiven display = DisplayGiven::kOwnServer;
  // With wait_for_first_frame the cause acts once the tick loop runs.
  ProgramLaunch launch{};
  void (*before)(ViewerSession&) = nullptr;  // untimed set-up before the cause
  void (*cause)(ViewerSession&) = nullptr;   // nullptr: it ends by itself
  bool box = false;                          // a message box waits for an answer
  // How the box is answered; nullptr: Return, typed into it.
  void (*answer)(ViewerSession&, WindowId box) = nullptr;
  bool main_window_with_box = false;         // the main window stays shown under it
  int status = 0;
  // The program's whole output (stdout and stderr), one regular expression a
  // line, each matched from the line's start.
  std::vector<std::string> lines{};
  // From the cause (the box's answer, or the start, if none) to the end.
  std::chrono::milliseconds within{kPromptly};
};

void PrintTo(const Ending& ending, std::ostream* out);
std::string ending_name(const testing::TestParamInfo<Ending>& info);

class ProgramEnds : public testing::TestWithParam<Ending> {};

// A `before` for the rows that end the program while it stands: "/" stops
// the animation, and the frame then stays.
void stop_the_animation(ViewerSession& session);

// The line of an end that the window system held up past the end limit.
inline constexpr const char* kEndedWithoutWaiting =
    "tessilon: ended without waiting any longer for the window system$";

}  // namespace tessilon::e2e
