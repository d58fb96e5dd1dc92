// The real program when its display goes away, when there is none, and when
// a frame picture built into it is damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/soak/program_run.h"

namespace tessilon::soak {
namespace {

using namespace std::chrono_literals;

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

TEST(Faults, LosingTheDisplayEndsTheProgramWithAMessageAndAFailureStatus) {
  ProgramRun run({TESSILON_BINARY}, "tessilon");
  ASSERT_NE(run.wait_for_window(20s), 0u) << run.log();
  std::this_thread::sleep_for(500ms);  // well into the tick loop

  const auto lost = e2e::Clock::now();
  run.server().stop();
  const auto status = run.program().wait(5s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(e2e::Clock::now() - lost);
  std::cout << "ended " << took.count() << " ms after the X server was killed\n";

  ASSERT_TRUE(status.has_value()) << "still running 5 s after the display was lost";
  EXPECT_LE(took, 2000ms);
  EXPECT_NE(*status, 0);
  EXPECT_LT(*status, 128) << "ended by a signal, not by its own exit";
  const std::string log = trimmed(run.log());
  EXPECT_FALSE(log.empty()) << "no message";
  std::cout << "its message: " << log << "\n";
}

TEST(Faults, NoDisplayGivesOneLineAndAFailureStatus) {
  struct Case {
    const char* what;
    std::optional<std::string> display;
  };
  const Case cases[] = {
      {"DISPLAY unset", std::nullopt},
      {"DISPLAY names no server", ":4711"},
  };
  for (const Case& c : cases) {
    const e2e::CommandResult result = e2e::run_command(
        {TESSILON_BINARY},
        e2e::on_display(c.display), 20s);
    ASSERT_TRUE(result.finished) << c.what << ": still running";
    EXPECT_NE(result.status, 0) << c.what;
    EXPECT_LT(result.status, 128) << c.what;
    const std::string message = trimmed(result.out + result.err);
    EXPECT_FALSE(message.empty()) << c.what;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what << ": more than one line:\n" << message;
    std::cout << c.what << ": " << message << "\n";
  }
}

// The copy built by build_damaged.sh carries Image7 with a run past the end
// of its first line. The error is reported on stderr and in a message box,
// which is answered as a user would, and the program ends with a failure.
TEST(Faults, ADamagedPictureIsARunTimeErrorNamingItsHolder) {
  ProgramRun run({DAMAGED_BINARY}, "tessilon-damaged");
  std::string log;
  const bool reported = e2e::wait_until(
      [&] {
        log = run.log();
        return log.find('\n') != std::string::npos || !run.program().running();
      },
      20s);
  ASSERT_TRUE(reported) << "no report within 20 s";
  std::cout << "its report: " << trimmed(log) << "\n";
  EXPECT_NE(log.find("Run-time error"), std::string::npos) << log;
  EXPECT_NE(log.find("Image7"), std::string::npos) << "the holder is not named: " << log;
  EXPECT_NE(log.find("run past the end of a line"), std::string::npos) << "no reason given: " << log;

  // The message box holds the program until it is answered.
  if (run.program().running()) {
    std::vector<WindowId> boxes;
    e2e::wait_until([&] { return !(boxes = run.desktop().windows_named(e2e::kMessageBoxPattern)).empty(); },
                    10s);
    ASSERT_FALSE(boxes.empty()) << "neither ended nor showed a message box";
    EXPECT_TRUE(run.desktop().windows_named(e2e::kCaptionPattern).empty()) << "the main window was shown";
    EXPECT_TRUE(run.desktop().key_to(boxes.front(), "Return")) << "xdotool could not answer the box";
  }
  const auto status = run.program().wait(10s);
  ASSERT_TRUE(status.has_value()) << "still running after the message box was answered";
  EXPECT_NE(*status, 0);
  EXPECT_LT(*status, 128) << "ended by a signal, not by its own exit";
}

}  // namespace
}  // namespace tessilon::soak
