// SDL's video subsystem on a real display, for the lifetime of the object,
// with the record of the requests the X server refused and the program's own
// handling of the end signals and of a lost display, all in place before SDL
// opens the display.
#pragma once

#include <string>

#include "platform/sdl/x11_errors.h"

namespace tessilon::sdl {

class VideoSession {
 public:
  // Starts SDL's video. Where SDL falls back to a driver that shows nothing
  // (offscreen, dummy) without the user asking for it, there is no display:
  // the session fails rather than run invisibly.
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  bool ok() const { return failure_.empty(); }
  // One line saying why there is no display; empty when ok().
  const std::string& failure() const { return failure_; }

  ProtocolErrors& protocol_errors() { return protocol_errors_; }

  // Leaves SDL as it is at the end: for a window destroyed by another
  // program, whose tear-down would wait for events that never come.
  void abandon() { started_ = false; }

 private:
  ProtocolErrors protocol_errors_;
  bool started_ = false;
  std::string failure_;
};

}  // namespace tessilon::sdl
