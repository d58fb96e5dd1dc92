// How the real program ends: by its own end, by the window system, without a
// display or when it goes away, and after a run-time error, with the message
// box answered or not to be shown.
#include <gtest/gtest.h>
#include <signal.h>

#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/program_end.h"

namespace tessilon::e2e {

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

std::string ending_name(const testing::TestParamInfo<Ending>& info) { return info.param.name; }

void stop_the_animation(ViewerSession& session) {
  session.desktop().type("/");
  ASSERT_TRUE(session.standing_frame().has_value());
}

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kBoxLimit{30000};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void expect_output(const Ending& ending, const std::string& output) {
  const std::vector<std::string> lines = lines_of(output);
  ASSERT_EQ(lines.size(), ending.lines.size()) << "its output:\n" << output;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_search(lines[i], std::regex("^" + ending.lines[i])))
        << "line " << i + 1 << ": " << lines[i] << "\nwanted: " << ending.lines[i];
  }
}

void expect_ended(const Ending& ending, std::optional<int> status, Clock::time_point since,
                  const std::string& output) {
  ASSERT_TRUE(status.has_value()) << "still running; its output:\n" << output;
  const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - since);
  EXPECT_LE(took, ending.within) << "it took " << took.count() << " ms to end";
  EXPECT_EQ(*status, ending.status) << output;
  expect_output(ending, output);
}

// Without a display it says so at once; no window system is there to act.
void without_display(const Ending& ending) {
  std::optional<std::string> display;
  if (ending.display == DisplayGiven::kGone) {
    XServer gone(work_dir_for_test() + "/xvfb.log");
    display = gone.display();
    gone.stop();
  }
  const RuntimeDir runtime_dir;  // with no compositor in it
  const Environment environment = ending.display == DisplayGiven::kNoCompositor
                                      ? on_wayland(runtime_dir.path(), kCompositorSocket)
                                      : on_display(display);
  const std::string log = work_dir_for_test() + "/program.log";
  const auto started = Clock::now();
  Child program(ending.launch.command, environment, log);
  const auto status = program.wait(ending.within + milliseconds(5000));
  expect_ended(ending, status, started, read_file(log));
}

void on_own_server(const Ending& ending) {
  ViewerSession session(ending.launch);
  Desktop& desktop = session.desktop();
  if (ending.launch.wait_for_first_frame) {
    ASSERT_NE(session.window(), 0u);
    const auto first = session.frame_now();
    ASSERT_TRUE(session.wait_for_frame([&](const FrameOnShow& f) { return f != first; },
                                       milliseconds(10000)))
        << "the tick loop did not run";
  }
  if (ending.box) {
    ASSERT_TRUE(desktop.has_font(kMessageBoxFont))
        << "the X server has no font for the message box (" << kMessageBoxFont
        << "); Debian: xfonts-base";
  }

  if (ending.before != nullptr) ending.before(session);
  auto since = Clock::now();
  if (ending.cause != nullptr) ending.cause(session);
  if (ending.box) {
    std::vector<WindowId> boxes;
    ASSERT_TRUE(wait_until(
        [&] {
          boxes = desktop.windows_named(kMessageBoxPattern);
          return !boxes.empty() || !session.program().running();
        },
        kBoxLimit))
        << "neither a message box nor an end";
    ASSERT_EQ(boxes.size(), 1u) << "no message box; its output:\n" << session.program_log();
    EXPECT_EQ(desktop.windows_named(kCaptionPattern).size(),
              ending.main_window_with_box ? 1u : 0u);
    // It waits for the user's answer, its report already out.
    EXPECT_TRUE(wait_until(
        [&] { return lines_of(session.program_log()).size() >= ending.lines.size(); },
        milliseconds(5000)));
    EXPECT_TRUE(session.program().running());
    since = Clock::now();
    if (ending.answer != nullptr) {
      ending.answer(session, boxes.front());
    } else {
      EXPECT_TRUE(desktop.key_to(boxes.front(), "Return"));
    }
  }
  const auto status = session.program().wait(ending.within + milliseconds(5000));
  expect_ended(ending, status, since, session.program_log());
  // A process that ended at once leaves its windows to the X server, which
  // takes them down once it sees the connection closed.
  EXPECT_TRUE(wait_until(
      [&] {
        return desktop.windows_named(kMessageBoxPattern).empty() &&
               desktop.windows_named(kCaptionPattern).empty();
      },
      milliseconds(2000)))
      << "a window of the program is still there";
}

TEST_P(ProgramEnds, WithItsMessageStatusAndBoxInTime) {
  const Ending& ending = GetParam();
  if (ending.display == DisplayGiven::kOwnServer) {
    on_own_server(ending);
  } else {
    without_display(ending);
  }
}

const char* const kNoDisplay = R"(tessilon: cannot open a display \(.+\): )";
const char* const kBadHolder = "Run-time error 3 in Image7: invalid picture: ";
const char* const kErrorInRun = R"(Run-time error 1 in Tessilon: index out of range \(36\)$)";

void terminate(ViewerSession& s) { s.program().signal(SIGTERM); }

void close_request(ViewerSession& s) {
  EXPECT_EQ(s.desktop().tool({TESSILON_CLOSE_REQUEST, std::to_string(s.window())}).status, 0);
}

ProgramLaunch failing_window(const char* fault, std::vector<std::string> server_args = {}) {
  return ProgramLaunch{.command = {TESSILON_FAILING_WINDOW, fault},
                       .server_args = std::move(server_args),
                       .wait_for_first_frame = false};
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEnds,
    testing::Values(
        // Ended by the window system: as the program end does.
        Ending{.name = "close_request", .cause = close_request},
        Ending{.name = "terminate", .cause = terminate},
        Ending{.name = "terminate_stopped",
               .before = stop_the_animation,
               .cause = terminate},
        Ending{.name = "terminate_in_mouse_step_mode",
               .before =
                   [](ViewerSession& s) {
                     const auto g = s.desktop().geometry(s.window());
                     ASSERT_TRUE(g.has_value());
                     s.desktop().move_pointer(g->x + 200, g->y + 150);
                     s.desktop().click(1);
                     s.desktop().move_pointer(g->x + 200, g->y + 170);
                     ASSERT_TRUE(s.standing_frame().has_value());
                   },
               .cause = terminate},
        // A request the X server refuses (the focus for a window that is not
        // viewable, twice) is told once; the program goes on until closed.
        Ending{.name = "refused_request",
               .launch = ProgramLaunch{.command = {TESSILON_FAILING_WINDOW, "refused-request"}},
               .cause = close_request,
               .lines = {R"(tessilon: the X server refused a request \(BadMatch.*, error 8, request 42\.0\)$)"}},
        // No display, or none any more: one line and status 2, at once.
        Ending{.name = "no_display_set",
               .display = DisplayGiven::kUnset,
               .status = 2,
               .lines = {kNoDisplay},
               .within = milliseconds(5000)},
        Ending{.name = "no_display_there",
               .display = DisplayGiven::kGone,
               .status = 2,
               .lines = {kNoDisplay},
               .within = milliseconds(5000)},
        Ending{.name = "display_lost",
               .cause = [](ViewerSession& s) { s.server().stop(); },
               .status = 2,
               .lines = {"tessilon: the connection to the display was lost$"}},
        // Run-time errors: on stderr and in a box that holds the program
        // until answered; then status 1.
        Ending{.name = "bad_holder",
               .launch = failing_window("bad-holder"),
               .box = true,
               .status = 1,
               .lines = {kBadHolder}},
        Ending{.name = "error_in_run",
               .launch = failing_window("error-in-run"),
               .box = true,
               .main_window_with_box = true,
               .status = 1,
               .lines = {kErrorInRun}},
        // An end signal while the box waits is the user's answer: the error
        // stands, reported; nothing else is said.
        Ending{.name = "terminate_during_box",
               .launch = failing_window("error-in-run"),
               .box = true,
               .answer = [](ViewerSession& s, WindowId) { s.program().signal(SIGTERM); },
               .main_window_with_box = true,
               .status = 1,
               .lines = {kErrorInRun}},
        // A box that cannot be shown (an X server without font files) is one
        // more line, with SDL's reason; the status stays the error's. Timed
        // from the start, so start-up counts too.
        Ending{.name = "error_without_box",
               .launch = failing_window("error-in-run", {"-fp", "built-ins"}),
               .status = 1,
               .lines = {kErrorInRun, "tessilon: cannot show the message box: .+"},
               .within = milliseconds(10000)},
        // The build of the program with a damaged Image7 (build_damaged.sh);
        // its own CTest entry, labelled soak, after that build.
        Ending{.name = "damaged_picture",
               .launch = ProgramLaunch{.command = {TESSILON_DAMAGED_BINARY},
                                       .wait_for_first_frame = false},
               .box = true,
               .status = 1,
               .lines = {std::string(kBadHolder) + ".*run past the end of a line"}}),
    ending_name);

}  // namespace
}  // namespace tessilon::e2e
