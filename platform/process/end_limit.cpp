#include "platform/process/end_limit.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace tessilon::process {
namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t status_at_limit = 0;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t told = 0;
volatile std::sig_atomic_t answer_awaited = 0;
timer_t limit_timer{};
bool have_timer = false;
// The main thread's children, written while an answer is awaited.
char children_path[48] = {};

// Only async-signal-safe calls from here on: these run in signal handlers.
void tell(const char* line) {
  const std::size_t length = std::strlen(line);
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, length);
  [[maybe_unused]] const ssize_t newline = write(STDERR_FILENO, "\n", 1);
}

void arm() {
  if (!have_timer || armed != 0) return;
  armed = 1;
  const auto limit = std::chrono::duration_cast<std::chrono::nanoseconds>(kEndLimit).count();
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(limit / 1'000'000'000);
  when.it_value.tv_nsec = static_cast<long>(limit % 1'000'000'000);
  timer_settime(limit_timer, 0, &when, nullptr);
}

// SDL shows the box from a child process of its own, which holds the
// display connection too: unless it ends with us, the box and the window
// stay on the screen. It has our handlers, and so ends at once as well.
void end_with_children(int status) {
  const int fd = open(children_path, O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char list[256];
    const ssize_t length = read(fd, list, sizeof list);
    close(fd);
    pid_t pid = 0;
    for (ssize_t i = 0; i <= length; ++i) {
      if (i < length && list[i] >= '0' && list[i] <= '9') {
        pid = pid * 10 + (list[i] - '0');
      } else if (pid > 0) {
        kill(pid, SIGTERM);
        pid = 0;
      }
    }
  }
  _exit(status);
}

void on_end_signal(int) {
  if (answer_awaited != 0) end_with_children(status_at_limit);
  requested = 1;
  arm();
}

// Only our own timer ends the process: a SIGALRM sent by anyone else
// (kill, sigqueue) comes with another code and changes nothing.
void on_limit(int, siginfo_t* info, void*) {
  if (info == nullptr || info->si_code != SI_TIMER) return;
  tell("tessilon: ended without waiting any longer for the window system");
  if (answer_awaited != 0) end_with_children(status_at_limit);
  _exit(status_at_limit);
}

// An end signal the process was started with ignored stays ignored.
void catch_unless_ignored(int signo) {
  struct sigaction inherited{};
  if (sigaction(signo, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return;
  struct sigaction action{};
  action.sa_handler = on_end_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signo, &action, nullptr);
}

}  // namespace

void catch_end_signals() {
  if (!have_timer) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    have_timer = timer_create(CLOCK_MONOTONIC, &event, &limit_timer) == 0;
  }
  struct sigaction action{};
  action.sa_sigaction = on_limit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  sigaction(SIGALRM, &action, nullptr);
  catch_unless_ignored(SIGTERM);
  catch_unless_ignored(SIGINT);
}

bool end_requested() { return requested != 0; }

void end_within_limit(int status, const char* why) {
  status_at_limit = status;
  if (why != nullptr && told == 0) {
    told = 1;
    tell(why);
  }
  arm();
}

void await_answer(int status) {
  std::snprintf(children_path, sizeof children_path, "/proc/self/task/%d/children",
                static_cast<int>(getpid()));
  status_at_limit = status;
  answer_awaited = 1;
}

}  // namespace tessilon::process
