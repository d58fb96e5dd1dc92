/*
 * Starts Xvfb with a kScreenWidth by kScreenHeight screen at depth 24 and tells it to write its
 * display number to descriptor 3, whose pipe write end the Child is given. The window manager, if
 * any, starts only after that number is read.
 */
#include "tests/e2e/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>

namespace tessilon::e2e {

XServer::XServer(const std::string& log_path, const std::vector<std::string>& extra_args) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const std::string screen =
      std::to_string(kScreenWidth) + 'x' + std::to_string(kScreenHeight) + "x24";
  std::vector<std::string> args{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-noreset",
                                "-nolisten", "tcp"};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  server_ = std::make_unique<Child>(args, Environment{}, log_path, ready[1]);
  // The parent drops its copy of the write end, so a server that exits without writing makes read
  // return 0 instead of waiting out the deadline.
  close(ready[1]);

  // The server writes its display number once it accepts clients.
  std::string number;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
    pollfd fd{ready[0], POLLIN, 0};
    // Polls in 200 ms steps so the 30 s deadline is checked even when nothing arrives.
    if (poll(&fd, 1, 200) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(ready[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(ready[0]);
  if (number.find('\n') == std::string::npos) {
    // Appended, here and below, not a literal + string: g++ 12 at -O3 takes
    // that for an overlapping copy (-Wrestrict).
    std::string message = "Xvfb did not start: ";
    message += read_file(log_path);
    throw std::runtime_error(message);
  }
  display_.assign(1, ':');
  // A reply of "5\n" gives ":5".
  display_.append(number, 0, number.find('\n'));
  const std::size_t slash = log_path.rfind('/');
  manager_ = WindowManager::from_environment(
      display_, slash == std::string::npos ? std::string(".") : log_path.substr(0, slash));
}

void XServer::stop() {
  server_->signal(SIGKILL);
  server_->wait(std::chrono::seconds(10));
}

}  // namespace tessilon::e2e
