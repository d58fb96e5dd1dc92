// One run of the real program on a private X server, for the soak and fault
// tests: the window found, the process's resident memory read, the log kept.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/desktop.h"
#include "tests/e2e/process.h"
#include "tests/e2e/viewer_session.h"
#include "tests/e2e/work_dir.h"
#include "tests/e2e/x_server.h"

namespace tessilon::soak {

using e2e::WindowId;

// A file path under this test's own work directory.
std::string work_path(const std::string& name);

// The program's resident set in KiB, or -1 once it is gone.
long resident_kib(pid_t pid);

class ProgramRun {
 public:
  // Starts an X server, then `command` (the program, or a wrapper around it)
  // on it, its output going to a log of the test's own.
  explicit ProgramRun(const std::vector<std::string>& command, const std::string& name);

  e2e::XServer& server() { return server_; }
  const e2e::Desktop& desktop() const { return desktop_; }
  e2e::Child& program() { return *program_; }
  std::string log() const { return e2e::read_file(log_path_); }

  // Waits for the window with the program's caption to be mapped; 0 if it
  // was not within `limit` or the program ended first.
  WindowId wait_for_window(std::chrono::milliseconds limit);

  // Runs one xdotool command chain on the display.
  void xdotool(const std::vector<std::string>& chain) const;

 private:
  std::string log_path_;
  e2e::XServer server_;
  e2e::Desktop desktop_;
  std::unique_ptr<e2e::Child> program_;
};

}  // namespace tessilon::soak
