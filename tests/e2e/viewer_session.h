// One run of the real program on its own X server, with the pointer parked
// outside the window so that the animation keeps its start-up pace, and what
// a test needs to watch it: the frame on show, whether it stands, which way
// it runs, how it ends. The one harness of every test of the real program,
// on X11 or, as a Wayland client, on a compositor nested in the X server.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/e2e/compositor.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/frame_catalogue.h"
#include "tests/e2e/process.h"
#include "tests/e2e/work_dir.h"
#include "tests/e2e/x_server.h"

namespace tessilon::e2e {

inline constexpr const char* kCaption =
    "MORVADEN Tessilon Lumbric     Use: SpaceBar +-*/,.mouse     ESC:Quit";
// Finds the main window by its caption (Desktop::windows_named).
inline constexpr const char* kCaptionPattern = "^MORVADEN Tessilon Lumbric";
// The run-time error's message box, titled just with the program's name.
inline constexpr const char* kMessageBoxPattern = "^Tessilon$";
inline constexpr int kClientWidth = 454;
inline constexpr int kClientHeight = 503;

// How long a test waits for the frame on show to become the one it expects.
inline constexpr std::chrono::milliseconds kChangeLimit{15000};

// The position `by` steps on from `position` (back for a negative `by`).
constexpr int position_after(int position, int by) {
  return ((position + by) % kFramesPerSet + kFramesPerSet) % kFramesPerSet;
}

// Whether a frame is the one `by` positions on from `from`, in set `set`.
inline auto frame_at(const FrameOnShow& from, int by, int set) {
  return [=](const FrameOnShow& f) {
    return f.set == set && f.position == position_after(from.position, by);
  };
}

enum class Direction { kForwards, kBackwards, kUnclear };
std::string to_string(Direction direction);

// How a session starts; the defaults are the program itself, waited for
// until its first frame is on show.
struct ProgramLaunch {
  // The program, another build of it, or a wrapper around it (valgrind).
  std::vector<std::string> command{TESSILON_BINARY};
  std::vector<std::string> server_args{};  // more arguments for Xvfb
  // false: only start it; the test waits for what it expects to see.
  bool wait_for_first_frame = true;
  std::chrono::milliseconds start_limit{30000};
  // On weston (compositor.h) with no X display: the window is weston's, and
  // the picture is found inside it.
  bool on_wayland = false;
};

class ViewerSession {
 public:
  // Starts the X server (and the compositor) and the program, and waits for
  // the window to be mapped and its first frame to be on show; on failure
  // the test fails and window() is 0.
  ViewerSession();
  explicit ViewerSession(const ProgramLaunch& launch);
  ~ViewerSession();

  Desktop& desktop() { return desktop_; }
  XServer& server() { return *server_; }
  // The compositor of a session on Wayland; nullptr on X11.
  Compositor* compositor() { return compositor_.get(); }
  Child& program() { return *program_; }
  WindowId window() const { return window_; }
  // Where the picture lies in window(): (2, 2) in the program's own window;
  // inside the compositor's, where the compositor put the program's.
  PicturePlace picture_place() const { return picture_place_; }
  std::string program_log() const { return read_file(program_log_); }
  // Waits for the main window to be mapped (on Wayland: for a whole frame
  // inside the compositor's window); 0 if it was not within `limit` or the
  // program ended first.
  WindowId wait_for_window(std::chrono::milliseconds limit);

  // The frame on show now, if a whole frame is.
  std::optional<FrameOnShow> frame_now() const;
  // Waits until the frame on show satisfies `wanted`; returns it, or nullopt
  // after `limit`.
  template <typename Wanted>
  std::optional<FrameOnShow> wait_for_frame(Wanted wanted, std::chrono::milliseconds limit);
  // Waits until one frame stays on show for a good many ticks; returns it.
  std::optional<FrameOnShow> standing_frame();
  // Which way the animation runs, sampled with the program frozen between
  // screenshots so that only a few ticks pass from one to the next.
  Direction run_direction();
  // What the last run_direction() saw: set:position@budget for each sample.
  const std::string& direction_samples() const { return samples_; }

  // Waits for the program to end; its status, or nullopt if it did not.
  std::optional<int> wait_for_end(std::chrono::milliseconds limit);

 private:
  std::string work_dir_;
  std::string program_log_;
  std::unique_ptr<XServer> server_;
  Desktop desktop_;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<Child> program_;
  FrameCatalogue catalogue_;
  WindowId window_ = 0;
  PicturePlace picture_place_;
  std::string samples_;
};

template <typename Wanted>
std::optional<FrameOnShow> ViewerSession::wait_for_frame(Wanted wanted,
                                                         std::chrono::milliseconds limit) {
  std::optional<FrameOnShow> seen;
  wait_until(
      [&] {
        seen = frame_now();
        return seen && wanted(*seen);
      },
      limit);
  if (seen && wanted(*seen)) return seen;
  return std::nullopt;
}

// Expects the animation to run in `set`: several positions on show one after
// the other, each frame whole and exact.
void expect_running_in_set(ViewerSession& session, int set);

// Keys typed while the animation stands, and the frame that must then stand.
struct KeyStep {
  const char* keys;
  int by;  // positions from the frame that stood first
  int set;
};
// Types each step's keys in turn and expects its frame to come and stand;
// stops at the first that does not come (a fatal failure).
void expect_key_steps(ViewerSession& session, const FrameOnShow& stopped,
                      std::span<const KeyStep> steps);

}  // namespace tessilon::e2e
