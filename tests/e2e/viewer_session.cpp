/*
 * Runs one session of the program and reads what it shows. The constructor starts the X server,
 * optionally the compositor, then the program with an environment pointing at one of them, and
 * then finds the window and waits for a whole frame. Every frame query captures window_ and asks
 * catalogue_ to identify it, so frame_now gives nullopt until wait_for_window has set window_.
 * run_direction freezes the program with SIGSTOP and lets it run small slices of processor time
 * between screenshots. Both the destructor and wait_for_end send SIGCONT, so a program left
 * stopped can still end.
 */
#include "tests/e2e/viewer_session.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <set>
#include <thread>

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;
using std::chrono::microseconds;

// How long a frame must stay to count as standing: hundreds of ticks at the
// start-up pace.
constexpr milliseconds kStandTime{400};

// Time the process has spent on a processor, from the scheduler's statistics.
std::uint64_t cpu_time_ns(pid_t pid) {
  // The first field of schedstat is the time spent on a processor, in nanoseconds; if the file
  // cannot be read, the result stays 0.
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  std::uint64_t ns = 0;
  in >> ns;
  return ns;
}

// The state letter follows the command name, which is in parentheses and may itself hold ')' or
// spaces, so the last ')' is searched for and ") " skipped; '?' when the text is too short or
// missing.
char process_state(pid_t pid) {
  const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t end = stat.rfind(')');
  return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
}

// Stops the program and waits until it really is stopped.
void freeze(Child& program) {
  // SIGSTOP is delivered asynchronously; waiting for state 'T' makes sure the processor time has
  // stopped growing before the screenshot. The wait's own result is ignored.
  program.signal(SIGSTOP);
  wait_until([&] { return process_state(program.pid()) == 'T'; }, milliseconds(5000),
             milliseconds(1));
}

// Lets the program run for `budget` of processor time (roughly), then stops it.
void thaw_for(Child& program, std::uint64_t budget_ns) {
  // The budget is processor time, not wall time, so a busy host does not change how many ticks
  // pass per sample; the 2 s wall-clock deadline caps a program that sleeps instead of using the
  // processor.
  const std::uint64_t start = cpu_time_ns(program.pid());
  program.signal(SIGCONT);
  const auto deadline = Clock::now() + milliseconds(2000);
  while (cpu_time_ns(program.pid()) - start < budget_ns && Clock::now() < deadline) {
    std::this_thread::sleep_for(microseconds(20));
  }
  freeze(program);
}

}  // namespace

void expect_running_in_set(ViewerSession& session, int set) {
  // Positions accumulate across polls: every screenshot must be a whole frame of `set`, and the
  // wait ends once four different positions have been seen. The check after it reports a timeout.
  std::set<int> positions;
  wait_until(
      [&] {
        const auto frame = session.frame_now();
        EXPECT_TRUE(frame.has_value()) << "a screenshot matches no frame";
        if (frame) {
          EXPECT_EQ(frame->set, set);
          positions.insert(frame->position);
        }
        return positions.size() >= 4;
      },
      kChangeLimit);
  EXPECT_GE(positions.size(), 4u);
}

void expect_key_steps(ViewerSession& session, const FrameOnShow& stopped,
                      std::span<const KeyStep> steps) {
  // Each step's frame is counted from `stopped`, not from the previous step's frame.
  for (const KeyStep& s : steps) {
    SCOPED_TRACE(std::string("after \"") + s.keys + "\"");
    session.desktop().type(s.keys);
    const auto shown = session.wait_for_frame(frame_at(stopped, s.by, s.set), kChangeLimit);
    ASSERT_TRUE(shown.has_value());
    // The frame must also stand, so the key really stopped the animation rather than the run just
    // passing that frame.
    EXPECT_EQ(session.standing_frame(), shown);
  }
}

std::string to_string(Direction direction) {
  switch (direction) {
    case Direction::kForwards:
      return "forwards";
    case Direction::kBackwards:
      return "backwards";
    case Direction::kUnclear:
      return "unclear";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

ViewerSession::ViewerSession() : ViewerSession(ProgramLaunch{}) {}

// Members start in declaration order (work_dir_, program_log_, server_, desktop_), so desktop_
// connects to a server that is already running.
ViewerSession::ViewerSession(const ProgramLaunch& launch)
    : work_dir_(work_dir_for_test()),
      program_log_(work_dir_ + "/program.log"),
      server_(std::make_unique<XServer>(work_dir_ + "/xvfb.log", launch.server_args)),
      desktop_(server_->display()) {
  desktop_.move_pointer(0, 0);
  if (launch.on_wayland) compositor_ = std::make_unique<Compositor>(desktop_, work_dir_);
  const Environment environment =
      compositor_ ? compositor_->client_environment() : on_display(server_->display());
  program_ = std::make_unique<Child>(launch.command, environment, program_log_);
  if (!launch.wait_for_first_frame) return;
  // A result of 0 means a timeout or that the program ended early; the program log explains which.
  if (wait_for_window(launch.start_limit) == 0) {
    ADD_FAILURE() << "the window did not appear; program log:\n" << program_log();
    return;
  }
  // frame_now stays nullopt until a screenshot matches a catalogued frame exactly.
  const bool first_frame = wait_until([&] { return frame_now().has_value(); }, launch.start_limit);
  EXPECT_TRUE(first_frame) << "no whole frame came on show";
}

WindowId ViewerSession::wait_for_window(std::chrono::milliseconds limit) {
  // The captured window is the compositor's, so the program counts as found only once its picture
  // is located inside it; that place is kept for all later identifications.
  if (compositor_) {
    // Searched for once: the program's window stays where weston put it.
    wait_until(
        [&] {
          const auto image = desktop_.capture(compositor_->window());
          const auto place = image ? catalogue_.locate(*image) : std::nullopt;
          if (place) {
            picture_place_ = *place;
            window_ = compositor_->window();
          }
          // An ended program stops the wait early instead of letting it run to `limit`.
          return window_ != 0 || !program_->running();
        },
        limit, milliseconds(50));
    return window_;
  }
  wait_until(
      [&] {
        // On X11, picture_place_ keeps its default, and the first window whose name matches is
        // taken.
        const auto found = desktop_.windows_named(kCaptionPattern);
        if (!found.empty()) window_ = found.front();
        return window_ != 0 || !program_->running();
      },
      limit, milliseconds(50));
  return window_;
}

ViewerSession::~ViewerSession() {
  // A program still stopped by SIGSTOP is continued before program_ is destroyed; teardown then
  // runs opposite to start-up: program, compositor, server.
  if (program_ && program_->running()) program_->signal(SIGCONT);
  program_.reset();
  compositor_.reset();
  server_.reset();
}

std::optional<FrameOnShow> ViewerSession::frame_now() const {
  if (window_ == 0) return std::nullopt;
  const auto image = desktop_.capture(window_);
  if (!image) return std::nullopt;
  return catalogue_.identify(*image, picture_place_);
}

std::optional<FrameOnShow> ViewerSession::standing_frame() {
  std::optional<FrameOnShow> first;
  std::optional<FrameOnShow> standing;
  wait_until(
      [&] {
        // Each attempt takes a frame and watches it every 50 ms for kStandTime; any different
        // screenshot, nullopt included, abandons the attempt and a new one starts at once. After
        // 15 s with no standing frame, the result is nullopt.
        first = frame_now();
        if (!first) return false;
        const auto since = Clock::now();
        // Keep looking for the whole stand time: any change starts again.
        while (Clock::now() - since < kStandTime) {
          std::this_thread::sleep_for(milliseconds(50));
          if (frame_now() != first) return false;
        }
        standing = first;
        return true;
      },
      milliseconds(15000), milliseconds(0));
  return standing;
}

Direction ViewerSession::run_direction() {
  Child& program = *program_;
  freeze(program);
  std::optional<FrameOnShow> previous = frame_now();
  std::uint64_t budget_ns = 300'000;
  samples_.clear();
  int forwards = 0;
  int backwards = 0;
  // Step is the forward distance mod 18: from 16 to 2 it is (2-16+18)%18 = 4, forwards; from 2 to
  // 16 it is 32%18 = 14, backwards. Step 9, half a turn, counts for neither. Step 0 means no tick
  // passed, so the budget doubles up to 40 ms. Steps 4 to 14 mean too many ticks, so it halves
  // down to 50 µs. Sampling stops after 80 samples or 10 counted steps.
  for (int sample = 0; sample < 80 && forwards + backwards < 10; ++sample) {
    thaw_for(program, budget_ns);
    const std::optional<FrameOnShow> now = frame_now();
    // Samples where the set changed or either screenshot matched no frame adjust nothing and count
    // for neither direction.
    if (previous && now && previous->set == now->set) {
      const int step = (now->position - previous->position + 18) % 18;
      if (step == 0) {
        budget_ns = std::min<std::uint64_t>(budget_ns * 2, 40'000'000);
      } else if (step <= 8) {
        ++forwards;
      } else if (step >= 10) {
        ++backwards;
      }
      // Keep the steps small, well away from half a turn.
      if (step >= 4 && step <= 14) budget_ns = std::max<std::uint64_t>(budget_ns / 2, 50'000);
    }
    // Each entry reads like "0:5@300us ", or "?@300us " when no frame matched.
    samples_ += (now ? std::to_string(now->set) + ":" + std::to_string(now->position) : "?") +
                "@" + std::to_string(budget_ns / 1000) + "us ";
    previous = now;
  }
  // Leaves the program running; a verdict needs at least 5 steps one way and four times as many as
  // the other way.
  program.signal(SIGCONT);
  if (forwards >= 5 && forwards >= 4 * backwards) return Direction::kForwards;
  if (backwards >= 5 && backwards >= 4 * forwards) return Direction::kBackwards;
  return Direction::kUnclear;
}

std::optional<int> ViewerSession::wait_for_end(std::chrono::milliseconds limit) {
  // The program may have been stopped by a test; it cannot end without being continued first.
  program_->signal(SIGCONT);
  return program_->wait(limit);
}

}  // namespace tessilon::e2e
