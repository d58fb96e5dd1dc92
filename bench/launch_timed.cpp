// Starts a program with the time of its start in its environment:
//   launch_timed <program> [args…]
// The program reads TESSILON_BENCH_LAUNCH_NS to time its own start-up.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/bench_clock.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: launch_timed <program> [args...]\n", stderr);
    return 2;
  }
  const std::string now = std::to_string(tessilon::bench::now_ns());
  setenv("TESSILON_BENCH_LAUNCH_NS", now.c_str(), 1);
  execv(argv[1], argv + 1);
  std::perror("launch_timed: exec");
  return 127;
}
