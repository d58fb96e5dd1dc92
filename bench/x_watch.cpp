// Watches a program's window from outside, as the X server sees it: every
// drawing that reaches the window is one damage report. The same watcher
// measures the viewer and the bare reference, so their figures compare.
//
//   x_watch pair WINDOW_A PID_A WINDOW_B PID_B SECONDS
//                                        two programs that both run as fast as
//                                        they can, in turns of a tenth of a
//                                        second (the other one stopped), so
//                                        that both meet the same load: window
//                                        updates a second of each over SECONDS
//                                        of its own turns, after a warm-up, and
//                                        each one's resident memory after
//                                        10 000 and 20 000 of its updates
//   x_watch still WINDOW SECONDS XPID    updates while nothing should change,
//                                        the X server's share of a core then,
//                                        and whether an expose is repaired
//   x_watch latency WINDOW KEYS          keypad '*' pressed KEYS times through
//                                        XTest: time to the window's next update
//
// Results are printed as key=value lines.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_clock.h"

namespace {

using tessilon::bench::now_ns;
using tessilon::bench::resident_kib;

constexpr std::int64_t kWarmUpdates = 500;
constexpr std::int64_t kFootprintUpdates = 10000;
constexpr std::int64_t kGiveUpNs = 20'000'000'000;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "x_watch: %s\n", what.c_str());
  std::exit(1);
}

class Watch {
 public:
  explicit Watch(Window window) : window_(window) {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) fail("cannot open the display");
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) fail("no DAMAGE extension");
    damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~Watch() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  Display* display() const { return display_; }
  Window window() const { return window_; }

  // Waits for the next drawing on the window (all its rectangles), up to
  // `timeout_ns`; gives its area in pixels, or -1 on time-out.
  long next_update(std::int64_t timeout_ns) {
    const std::int64_t until = now_ns() + timeout_ns;
    long area = 0;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != damage_event_ + XDamageNotify) continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        area += static_cast<long>(damage.area.width) * damage.area.height;
        if (!damage.more) return area;
      }
      const std::int64_t left = until - now_ns();
      if (left <= 0) return -1;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      const timespec wait{static_cast<time_t>(left / 1'000'000'000), static_cast<long>(left % 1'000'000'000)};
      ppoll(&connection, 1, &wait, nullptr);
    }
  }

  // Drops what was reported so far.
  void drain() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

 private:
  Window window_;
  Display* display_ = nullptr;
  int damage_event_ = 0;
  Damage damage_ = 0;
};

// User and system time of a process, in clock ticks.
long cpu_ticks(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0;
  long stime = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// One of the two programs of `pair`, with what was seen of it.
struct Contender {
  Watch watch;
  long pid;
  std::int64_t updates = 0;
  std::int64_t measured_updates = 0;
  std::int64_t measured_ns = 0;
  long rss_first = -1;
  long rss_second = -1;

  Contender(Window window, long process) : watch(window), pid(process) {}

  bool done(std::int64_t wanted_ns) const {
    return measured_ns >= wanted_ns && updates >= 2 * kFootprintUpdates;
  }

  // Lets the program run alone for `turn_ns`, counting its updates.
  void take_turn(Contender& other, std::int64_t turn_ns) {
    kill(static_cast<pid_t>(other.pid), SIGSTOP);
    watch.drain();
    kill(static_cast<pid_t>(pid), SIGCONT);
    const bool warm = updates >= kWarmUpdates;
    const std::int64_t start = now_ns();
    std::int64_t counted = 0;
    for (std::int64_t left = turn_ns; left > 0; left = turn_ns - (now_ns() - start)) {
      if (watch.next_update(left) < 0) break;
      ++updates;
      ++counted;
      if (updates == kFootprintUpdates) rss_first = resident_kib(pid);
      if (updates == 2 * kFootprintUpdates) rss_second = resident_kib(pid);
    }
    if (warm) {
      measured_updates += counted;
      measured_ns += now_ns() - start;
    }
    kill(static_cast<pid_t>(pid), SIGSTOP);
  }

  void print(const char* name) const {
    std::printf("%s_updates_per_second=%.1f\n%s_rss_10000_kib=%ld\n%s_rss_20000_kib=%ld\n", name,
                static_cast<double>(measured_updates) * 1e9 / static_cast<double>(measured_ns), name,
                rss_first, name, rss_second);
  }
};

void pair(Contender& a, Contender& b, double seconds) {
  constexpr std::int64_t kTurnNs = 100'000'000;
  const auto wanted = static_cast<std::int64_t>(seconds * 1e9);
  const std::int64_t give_up = now_ns() + 10 * kGiveUpNs;
  while (!a.done(wanted) || !b.done(wanted)) {
    if (now_ns() > give_up) fail("the windows were not updated often enough");
    a.take_turn(b, kTurnNs);
    b.take_turn(a, kTurnNs);
  }
  kill(static_cast<pid_t>(a.pid), SIGCONT);
  kill(static_cast<pid_t>(b.pid), SIGCONT);
  a.print("a");
  b.print("b");
}

void still(Watch& watch, double seconds, long server_pid) {
  watch.drain();
  const long ticks_before = cpu_ticks(server_pid);
  const std::int64_t start = now_ns();
  const auto wanted = static_cast<std::int64_t>(seconds * 1e9);
  long count = 0;
  while (now_ns() - start < wanted) {
    if (watch.next_update(wanted - (now_ns() - start)) >= 0) ++count;
  }
  const double elapsed = static_cast<double>(now_ns() - start) / 1e9;
  const double cpu = static_cast<double>(cpu_ticks(server_pid) - ticks_before) /
                     static_cast<double>(sysconf(_SC_CLK_TCK));
  // An expose, as when a window that covered it goes away.
  XClearArea(watch.display(), watch.window(), 0, 0, 0, 0, True);
  XFlush(watch.display());
  const long repaired = watch.next_update(2'000'000'000);
  std::printf("still_updates=%ld\nstill_seconds=%.2f\nx_server_cpu_percent=%.1f\n"
              "expose_repaired_pixels=%ld\n",
              count, elapsed, 100.0 * cpu / elapsed, repaired);
}

void latency(Watch& watch, int keys) {
  Display* display = watch.display();
  const KeyCode key = XKeysymToKeycode(display, XK_KP_Multiply);
  if (key == 0) fail("no key for KP_Multiply");
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> gap_us(20000, 60000);
  std::vector<double> ms;
  for (int i = 0; i < keys; ++i) {
    usleep(static_cast<useconds_t>(gap_us(random)));
    watch.drain();
    const std::int64_t pressed = now_ns();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    const long area = watch.next_update(2'000'000'000);
    const std::int64_t seen = now_ns();
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    if (area < 0) fail("no update after a key");
    ms.push_back(static_cast<double>(seen - pressed) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("keys=%d\nlatency_ms_median=%.3f\nlatency_ms_max=%.3f\n", keys, ms[ms.size() / 2],
              ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  const Window window = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 0;
  if (mode == "pair" && argc == 7) {
    Contender a(window, std::atol(argv[3]));
    Contender b(std::strtoul(argv[4], nullptr, 0), std::atol(argv[5]));
    pair(a, b, std::atof(argv[6]));
  } else if (mode == "still" && argc == 5) {
    Watch watch(window);
    still(watch, std::atof(argv[3]), std::atol(argv[4]));
  } else if (mode == "latency" && argc == 4) {
    Watch watch(window);
    latency(watch, std::atoi(argv[3]));
  } else {
    std::fputs("usage: x_watch pair WINDOW_A PID_A WINDOW_B PID_B SECONDS | still WINDOW SECONDS XPID | "
               "latency WINDOW KEYS\n",
               stderr);
    return 2;
  }
  return 0;
}
