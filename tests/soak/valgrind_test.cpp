// The real program under valgrind's memcheck for a few seconds of scripted
// input: no invalid reads or writes, and no memory definitely lost by our own
// code (the allocations of system libraries are theirs to answer for).
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using namespace std::chrono_literals;

// Memcheck's reports, each the lines from its headline to the blank line.
std::vector<std::string> reports(const std::string& log) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  std::string line, current;
  while (std::getline(lines, line)) {
    const std::size_t bar = line.find("== ");
    const std::string text = bar == std::string::npos ? line : line.substr(bar + 3);
    if (text.empty()) {
      if (!current.empty()) found.push_back(current);
      current.clear();
    } else {
      current += text + "\n";
    }
  }
  if (!current.empty()) found.push_back(current);
  return found;
}

bool is_allocator(const std::string& frame) {
  for (const char* name : {"malloc", "calloc", "realloc", "operator new", "memalign", "posix_memalign"}) {
    if (frame.find(name) != std::string::npos && frame.find("vgpreload") != std::string::npos) return true;
  }
  return false;
}

// A lost block is ours when the first frame past the allocator is code of
// the program itself rather than of a shared library.
bool allocated_by_us(const std::string& report) {
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("at 0x") == std::string::npos && line.find("by 0x") == std::string::npos) continue;
    if (is_allocator(line)) continue;
    const bool in_library = line.find("(in /") != std::string::npos &&
                            (line.find(".so)") != std::string::npos || line.find(".so.") != std::string::npos);
    return !in_library;
  }
  return false;
}

TEST(Valgrind, ScriptedInputLeavesNoInvalidAccessAndNoLeakOfOurs) {
  const std::string valgrind_log = work_dir_for_test() + "/memcheck.log";
  // A child forked by a system library (D-Bus's autolaunch) would write a
  // leak report of its own into the same log.
  ViewerSession session(ProgramLaunch{
      .command = {"valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
                  "--num-callers=40", "--child-silent-after-fork=yes",
                  "--log-file=" + valgrind_log, TESSILON_BINARY},
      .wait_for_first_frame = false});
  const WindowId window = session.wait_for_window(120s);
  ASSERT_NE(window, 0u) << session.program_log() << read_file(valgrind_log);
  const auto g = session.desktop().geometry(window);
  ASSERT_TRUE(g.has_value());
  const auto at = [&](int dx, int dy) {
    return std::vector<std::string>{"mousemove", std::to_string(g->x + dx), std::to_string(g->y + dy),
                                    "sleep", "0.2"};
  };

  // Pace, commands, a set switch, mouse-step mode on and off, stepping.
  std::vector<std::string> script;
  for (const auto& part : {at(100, 100), at(300, 400), at(40, 40)}) script.insert(script.end(), part.begin(), part.end());
  for (const char* key : {"minus", "space", "plus", "slash", "asterisk", "space", "comma", "period", "a"}) {
    script.insert(script.end(), {"key", key, "sleep", "0.3"});
  }
  script.insert(script.end(), {"click", "1", "sleep", "0.3"});
  for (const auto& part : {at(40, 60), at(40, 80), at(40, 50), at(40, 90)}) script.insert(script.end(), part.begin(), part.end());
  script.insert(script.end(), {"sleep", "0.8", "click", "1", "sleep", "0.5", "key", "Escape"});
  session.desktop().xdotool(script);

  const auto status = session.program().wait(120s);
  ASSERT_TRUE(status.has_value()) << "did not end after Esc";
  EXPECT_EQ(*status, 0) << session.program_log();

  const std::string log = read_file(valgrind_log);
  ASSERT_NE(log.find("ERROR SUMMARY"), std::string::npos) << "no memcheck summary:\n" << log;
  int invalid = 0, ours = 0, theirs = 0;
  for (const std::string& report : reports(log)) {
    if (report.rfind("Invalid ", 0) == 0 || report.rfind("Mismatched free", 0) == 0 ||
        report.find("Source and destination overlap") == 0) {
      ++invalid;
      ADD_FAILURE() << report;
    }
    if (report.find("definitely lost in loss record") != std::string::npos) {
      if (allocated_by_us(report)) {
        ++ours;
        ADD_FAILURE() << report;
      } else {
        ++theirs;
      }
    }
  }
  std::cout << "memcheck: " << invalid << " invalid accesses, " << ours << " leaks of ours, " << theirs
            << " definite leaks inside system libraries\n";
}

}  // namespace
}  // namespace tessilon::e2e
