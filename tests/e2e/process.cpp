/*
 * Starts child processes with posix_spawnp, building each child's environment from this process's
 * own with named variables replaced or removed. run_command connects the child's stdin to
 * /dev/null and its stdout and stderr to pipes, reads both until they close or the time limit
 * passes, and then reaps the child, killing it first on a timeout. Child sends both streams to a
 * log file and caches the exit status once the child is reaped, so that signal and running stop
 * using the process id afterwards. Statuses are reported as the exit code, or as 128 plus the
 * signal number.
 */
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tessilon::e2e {
namespace {

// Drops every inherited variable named in `changes`, then appends those with a value, so nullopt
// removes a variable and a value replaces it; for example, DISPLAY=:0 with {DISPLAY: ":5"} becomes
// DISPLAY=:5.
std::vector<std::string> environment_with(const Environment& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (changes.find(name) == changes.end()) result.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (value) result.push_back(name + "=" + *value);
  }
  return result;
}

// The pointers stay valid only while `strings` lives unchanged; the trailing nullptr ends the
// array, as exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// A death by SIGKILL (9) gives 137. A status that shows neither an exit nor a signal gives -1.
int decode(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

pid_t spawn(const std::vector<std::string>& args, const Environment& changes,
            posix_spawn_file_actions_t* actions) {
  // These copies must outlive the spawn call, because argv and envp point into them.
  std::vector<std::string> arg_strings = args;
  std::vector<std::string> env_strings = environment_with(changes);
  std::vector<char*> argv = pointers(arg_strings);
  std::vector<char*> envp = pointers(env_strings);
  pid_t pid = -1;
  // posix_spawnp searches PATH for argv[0] and returns an error number instead of setting errno.
  const int error = posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data());
  if (error != 0) {
    throw std::runtime_error("cannot start " + args.front() + ": " + std::strerror(error));
  }
  return pid;
}

}  // namespace

Environment on_display(std::optional<std::string> display) {
  return Environment{{"DISPLAY", std::move(display)},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt}};
}

Environment on_wayland(const std::string& runtime_dir, const std::string& socket) {
  return Environment{{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", socket},
                     {"XDG_RUNTIME_DIR", runtime_dir},
                     {"SDL_VIDEODRIVER", std::nullopt}};
}

void apply_to_this_process(const Environment& changes) {
  for (const auto& [name, value] : changes) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

CommandResult run_command(const std::vector<std::string>& args, const Environment& changes,
                          std::chrono::milliseconds limit) {
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps these pipe ends out of other children; the dup2 actions below still give this
  // child its copies as descriptors 1 and 2.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  const pid_t pid = spawn(args, changes, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // Closing the write ends here is what lets read report end of file once the child has closed its
  // own copies.
  close(out_pipe[1]);
  close(err_pipe[1]);

  CommandResult result;
  std::array<pollfd, 2> fds = {{{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}}};
  std::array<std::string*, 2> sinks = {&result.out, &result.err};
  const auto deadline = Clock::now() + limit;
  int open_count = 2;
  bool timed_out = false;
  char buffer[65536];
  while (open_count > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Once the deadline passes, reading stops even if a pipe is still open.
    if (left <= 0) {
      timed_out = true;
      break;
    }
    // A failed poll, such as one interrupted by a signal, simply retries with the time left
    // recomputed.
    if (poll(fds.data(), fds.size(), static_cast<int>(left)) < 0) continue;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      // A read of 0 (end of file) or an error closes that pipe and takes it out of the poll set
      // through fd = -1.
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  // A child that timed out is killed before waitpid so the wait cannot hang; a child that closed
  // its pipes but still runs is waited for without a limit.
  if (timed_out) kill(pid, SIGKILL);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  result.finished = !timed_out;
  result.status = decode(wait_status);
  return result;
}

Child::Child(const std::vector<std::string>& args, const Environment& changes,
             const std::string& log_path, int pass_fd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The log is truncated on every start.
  posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // Stderr is duplicated from the log descriptor, so both streams share one file offset and stay
  // in order.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // dup2 onto descriptor 3 leaves that copy without close-on-exec, so the child keeps it across
  // exec.
  if (pass_fd >= 0) posix_spawn_file_actions_adddup2(&actions, pass_fd, 3);
  pid_ = spawn(args, changes, &actions);
  posix_spawn_file_actions_destroy(&actions);
}

// Reaping after SIGKILL leaves no zombie behind.
Child::~Child() {
  if (running()) {
    kill(pid_, SIGKILL);
    int wait_status = 0;
    waitpid(pid_, &wait_status, 0);
  }
}

void Child::signal(int signo) const {
  if (!status_) kill(pid_, signo);
}

// A WNOHANG waitpid that reaps the child stores its decoded status, so later calls answer from
// status_ without using the id again.
bool Child::running() {
  if (status_) return false;
  int wait_status = 0;
  const pid_t done = waitpid(pid_, &wait_status, WNOHANG);
  if (done == pid_) {
    status_ = decode(wait_status);
    return false;
  }
  return true;
}

std::optional<int> Child::wait(std::chrono::milliseconds limit) {
  // Polls every 10 ms; the result is nullopt if the child still runs when `limit` passes.
  wait_until([&] { return !running(); }, limit, std::chrono::milliseconds(10));
  return status_;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

long resident_kib(pid_t pid) {
  // A missing status file yields no lines, hence the -1.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value follows the "VmRSS:" label in kB; stol skips the leading whitespace and stops at
    // the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace tessilon::e2e
