// The requests the X server refused, the loss of the window they may show,
// and the loss of the display: in place of Xlib's report and exit.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tessilon::sdl {

// The requests the X server refused on this program's connections, kept from
// construction on in place of Xlib's report and exit. Xlib's handler only
// notes them here; the platform reads them after each event processing call.
// One record at a time; construct it before SDL opens the display: SDL hands
// errors on to the handler it found there, and puts that back when it closes
// the display, so that none escapes at the end either.
class ProtocolErrors {
 public:
  struct Error {
    int error_code = 0;
    int request_code = 0;
    int minor_code = 0;
    unsigned long resource = 0;
  };

  ProtocolErrors();
  ~ProtocolErrors();
  ProtocolErrors(const ProtocolErrors&) = delete;
  ProtocolErrors& operator=(const ProtocolErrors&) = delete;

  // The errors noted since the last call, oldest first; of a burst larger
  // than the record, the first ones.
  std::vector<Error> take();

  void note(const Error& error);

  // The program's own window (nullptr: none any more). A refusal that says it
  // is gone decides the program's end at once, before whatever request or
  // wait of SDL's follows: see lose_window().
  void watch(SDL_Window* window);

  // The window is gone, destroyed by another program: the end is decided,
  // with its one line on stderr and its own status, within the end limit.
  void lose_window();
  bool window_lost() const { return lost_; }
  // Whether the error says that the watched window is gone.
  bool shows_loss(const Error& error) const;

 private:
  std::array<Error, 32> errors_{};
  std::size_t count_ = 0;
  unsigned long watched_ = 0;
  bool lost_ = false;
};

// One line naming the error and the refused request.
std::string describe(SDL_Window* window, const ProtocolErrors::Error& error);

// From now on a lost connection to the display ends the process at once with
// a one-line message on stderr and its own status, in place of Xlib's report.
// Call it before SDL opens the display, so that no moment is left out.
void exit_when_display_lost();

}  // namespace tessilon::sdl
