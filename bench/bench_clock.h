// Timing and memory readings shared by the benchmark programs.
#pragma once

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tessilon::bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process, so the
// launcher's time before exec and a program's own readings compare.
inline std::int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The launcher's reading just before it started this process, if any.
inline std::int64_t launch_ns() {
  const char* value = std::getenv("TESSILON_BENCH_LAUNCH_NS");
  return value != nullptr ? std::strtoll(value, nullptr, 10) : 0;
}

// Resident set in KiB of process `pid`, this one for 0; -1 once it is gone.
inline long resident_kib(long pid = 0) {
  std::ifstream status(pid == 0 ? std::string("/proc/self/status")
                                : "/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace tessilon::bench
