// SDL's video subsystem on a real display, for the lifetime of the object.
#pragma once

#include <string>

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

 private:
  bool started_ = false;
  std::string failure_;
};

}  // namespace tessilon::sdl
