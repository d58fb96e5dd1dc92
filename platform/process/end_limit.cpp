#include "platform/process/end_limit.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <csignal>

namespace tessilon::process {
namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t status_at_limit = 0;
volatile std::sig_atomic_t armed = 0;
timer_t limit_timer{};
bool have_timer = false;

// Only async-signal-safe calls from here on: these run in signal handlers.
void arm() {
  if (!have_timer || armed != 0) return;
  armed = 1;
  const auto limit = std::chrono::duration_cast<std::chrono::nanoseconds>(kEndLimit).count();
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(limit / 1'000'000'000);
  when.it_value.tv_nsec = static_cast<long>(limit % 1'000'000'000);
  timer_settime(limit_timer, 0, &when, nullptr);
}

void on_end_signal(int) {
  requested = 1;
  arm();
}

void on_limit(int) {
  static constexpr char kLine[] = "tessilon: ended without waiting any longer for the window system\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
  _exit(status_at_limit);
}

void handle(int signo, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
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
  handle(SIGALRM, on_limit);
  handle(SIGTERM, on_end_signal);
  handle(SIGINT, on_end_signal);
}

bool end_requested() { return requested != 0; }

void set_status_at_limit(int status) { status_at_limit = status; }

void end_within_limit(int status) {
  status_at_limit = status;
  arm();
}

}  // namespace tessilon::process
