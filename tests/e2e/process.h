// Child processes for the end-to-end tests: short commands whose output is
// read back, and long-running ones (the X server, the program under test)
// that are stopped by their process id.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessilon::e2e {

using Clock = std::chrono::steady_clock;
using Environment = std::map<std::string, std::optional<std::string>>;  // nullopt: unset

// The environment of a program under test on X display `display` (nullopt:
// none), so that SDL can pick neither Wayland nor another video driver.
Environment on_display(std::optional<std::string> display);
// The environment of a Wayland client of the compositor listening on
// `socket` in `runtime_dir`, with no X display to fall back on.
Environment on_wayland(const std::string& runtime_dir, const std::string& socket);
// Makes the same changes to this process's own environment, for code under
// test that runs inside it.
void apply_to_this_process(const Environment& changes);

struct CommandResult {
  bool finished = false;  // false: killed at the time limit
  int status = -1;        // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Runs `args` to its end or until `limit`, with `changes` to this process's
// environment.
CommandResult run_command(const std::vector<std::string>& args, const Environment& changes,
                          std::chrono::milliseconds limit);

// A running child; the destructor kills it (SIGKILL) if it still runs.
class Child {
 public:
  // Starts `args`; stdout and stderr go to `log_path`. `pass_fd`, if not -1,
  // is handed to the child as its descriptor 3.
  Child(const std::vector<std::string>& args, const Environment& changes,
        const std::string& log_path, int pass_fd = -1);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Nothing once the child has been reaped: its id may belong to another.
  void signal(int signo) const;

  // Exit status (or 128 + signal) once the child has ended within `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit);
  bool running();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::string read_file(const std::string& path);

// A process's resident set in KiB, or -1 once it is gone.
long resident_kib(pid_t pid);

// Polls `done` until it holds or `limit` passes; true if it held.
template <typename Condition>
bool wait_until(Condition done, std::chrono::milliseconds limit,
                std::chrono::milliseconds step = std::chrono::milliseconds(20)) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
}

}  // namespace tessilon::e2e
