/*
 * Records the X server's refusals of this program's requests and watches them for the loss of the
 * program's own window. Xlib's handler passes each refusal to the most recently constructed
 * ProtocolErrors, which keeps up to 32 of them until take() drains them. When a refusal names the
 * watched window as gone, it ends the process at once. A separate I/O error handler ends the
 * process when the display itself is lost.
 */
#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>

#include "platform/process/end_limit.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/program_exit.h"
#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {
namespace {

// Xlib's error handler is given nothing of ours: the record in force.
ProtocolErrors* current_record = nullptr;

// Makes no Xlib call, as an error handler must not: it only takes note.
int note_protocol_error(Display*, XErrorEvent* event) {
  if (current_record != nullptr) {
    current_record->note({event->error_code, event->request_code, event->minor_code,
                          event->resourceid});
  }
  return 0;
}

int display_lost(Display*) { exit_for_lost_display(); }

}  // namespace

ProtocolErrors::ProtocolErrors() {
  // A newer record takes over; the destructor clears the pointer only while it still points to
  // this record.
  current_record = this;
  XSetErrorHandler(note_protocol_error);
}

ProtocolErrors::~ProtocolErrors() {
  if (current_record == this) current_record = nullptr;
}

void ProtocolErrors::note(const Error& error) {
  if (count_ < errors_.size()) errors_[count_++] = error;
  // The loss check runs even for errors past the 32 kept, so a full record cannot hide it.
  if (shows_loss(error)) lose_window();
}

bool ProtocolErrors::shows_loss(const Error& error) const {
  const bool gone = error.error_code == BadWindow || error.error_code == BadDrawable;
  // watched_ is 0 after watch(nullptr), or for a window that is not an X11 one, so then no error
  // counts as a loss.
  return gone && watched_ != 0 && error.resource == watched_;
}

void ProtocolErrors::watch(SDL_Window* window) {
  const auto x = x11_of(window);
  watched_ = x ? x->window : 0;
}

void ProtocolErrors::lose_window() {
  lost_ = true;
  process::end_within_limit(kExitWindowGone, kWindowGoneLine);
}

std::vector<ProtocolErrors::Error> ProtocolErrors::take() {
  std::vector<Error> taken(errors_.begin(), errors_.begin() + static_cast<std::ptrdiff_t>(count_));
  count_ = 0;
  return taken;
}

std::string describe(SDL_Window* window, const ProtocolErrors::Error& error) {
  std::array<char, 160> text{};
  if (const auto x = x11_of(window)) {
    XGetErrorText(x->display, error.error_code, text.data(), static_cast<int>(text.size()));
  }
  return "the X server refused a request (" + std::string(text.data()) + ", error " +
         std::to_string(error.error_code) + ", request " + std::to_string(error.request_code) +
         "." + std::to_string(error.minor_code) + ")";
}

void exit_when_display_lost() { XSetIOErrorHandler(display_lost); }

}  // namespace tessilon::sdl
