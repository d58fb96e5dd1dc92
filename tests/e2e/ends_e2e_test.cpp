// How the real program ends when something is wrong: no display, a display
// that goes away, and the run-time error handler's message box.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kQuickly{10000};

int line_count(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

TEST(NoDisplay, TheProgramSaysSoOnOneLineAndFailsAtOnce) {
  std::string dead_display;
  {
    XServer gone(work_dir_for_test() + "/xvfb.log");
    dead_display = gone.display();
    gone.stop();
  }
  const Environment kCases[] = {
      on_display(std::nullopt),
      on_display(dead_display),
  };
  for (const Environment& environment : kCases) {
    SCOPED_TRACE("DISPLAY=" + environment.at("DISPLAY").value_or("(unset)"));
    const auto started = Clock::now();
    const CommandResult run = run_command({TESSILON_BINARY}, environment, kQuickly);
    ASSERT_TRUE(run.finished) << "the program kept running without a display";
    EXPECT_LT(Clock::now() - started, milliseconds(5000));
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(line_count(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST(LostDisplay, EndsTheProgramQuicklyWithAClearMessage) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  session.server().stop();
  const auto status = session.program().wait(kQuickly);
  ASSERT_TRUE(status.has_value()) << "the program outlived its display";
  EXPECT_NE(*status, 0);
  EXPECT_NE(session.program_log().find("connection to the display was lost"), std::string::npos)
      << session.program_log();
}

// Ways the window system asks the program to stop: each ends it as the
// program end does, status 0, window gone.
struct StopRequest {
  const char* name;
  void (*send)(ViewerSession&);
};

void PrintTo(const StopRequest& request, std::ostream* out) { *out << request.name; }

class StopRequests : public testing::TestWithParam<StopRequest> {};

TEST_P(StopRequests, EndTheProgramLikeTheProgramEnd) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  GetParam().send(session);
  EXPECT_EQ(session.wait_for_end(kQuickly), 0) << session.program_log();
  EXPECT_TRUE(session.desktop().windows_named(kCaptionPattern).empty());
  EXPECT_EQ(session.program_log(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StopRequests,
    testing::Values(
        StopRequest{"close_request",
                    [](ViewerSession& s) {
                      EXPECT_EQ(s.desktop().tool({TESSILON_CLOSE_REQUEST,
                                                  std::to_string(s.window())}).status,
                                0);
                    }},
        StopRequest{"terminate", [](ViewerSession& s) { s.program().signal(SIGTERM); }}),
    [](const testing::TestParamInfo<StopRequest>& param_info) {
      return std::string(param_info.param.name);
    });

struct ErrorCase {
  const char* fault;
  const char* message;  // the line on stderr and in the box
  bool main_window_shown;
};

void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.fault; }

class RunTimeError : public testing::TestWithParam<ErrorCase> {};

TEST_P(RunTimeError, IsReportedInAMessageBoxAndOnStderrAndEndsTheProgram) {
  const ErrorCase& error = GetParam();
  const std::string dir = work_dir_for_test();
  XServer server(dir + "/xvfb.log");
  Desktop desktop(server.display());
  const std::string log = dir + "/program.log";
  Child program({TESSILON_FAILING_WINDOW, error.fault}, on_display(server.display()), log);

  std::vector<WindowId> boxes;
  ASSERT_TRUE(wait_until(
      [&] {
        boxes = desktop.windows_named(kMessageBoxPattern);
        return !boxes.empty() || !program.running();
      },
      milliseconds(30000)));
  ASSERT_EQ(boxes.size(), 1u) << read_file(log);
  EXPECT_EQ(desktop.windows_named(kCaptionPattern).size(),
            error.main_window_shown ? 1u : 0u);
  EXPECT_TRUE(wait_until([&] { return read_file(log).find('\n') != std::string::npos; },
                         milliseconds(5000)));
  const std::string report = read_file(log);
  EXPECT_TRUE(report.substr(0, report.find('\n')).starts_with(error.message)) << report;
  // It waits for the user's answer.
  EXPECT_TRUE(program.running());

  EXPECT_TRUE(desktop.key_to(boxes.front(), "Return"));
  EXPECT_EQ(program.wait(kQuickly), 1);
  EXPECT_TRUE(desktop.windows_named(kMessageBoxPattern).empty());
  EXPECT_TRUE(desktop.windows_named(kCaptionPattern).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RunTimeError,
    testing::Values(
        ErrorCase{"bad-holder", "Run-time error 3 in Image7: invalid picture", false},
        ErrorCase{"error-in-run", "Run-time error 1 in Tessilon: index out of range (36)", true}),
    [](const testing::TestParamInfo<ErrorCase>& param_info) {
      std::string name = param_info.param.fault;
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace tessilon::e2e
