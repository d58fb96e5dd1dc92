// The program on the desktop it finds: bare, or under the window manager
// named by TESSILON_E2E_WM. It starts, stays, and has the keyboard without a
// click wherever the window manager lets a new window have it.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

// A refused focus request once ended the program about a second in.
constexpr milliseconds kSettling{2000};

// The keys reach the window without a click; Esc ends it, with nothing said.
void takes_keys_and_ends_quietly(ViewerSession& session) {
  Desktop& desktop = session.desktop();
  desktop.type("/");
  const auto stopped = session.standing_frame();
  ASSERT_TRUE(stopped.has_value()) << "the first key did not reach the window";
  desktop.type("*");
  EXPECT_TRUE(session.wait_for_frame(frame_at(*stopped, 1, stopped->set), kChangeLimit));

  desktop.key("Escape");
  EXPECT_EQ(session.wait_for_end(milliseconds(5000)), 0) << session.program_log();
  EXPECT_EQ(session.program_log(), "");
}

TEST(OnTheDesktop, StartsStaysRunningAndTakesKeysWithoutAClick) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  if (const WindowManager* manager = session.server().window_manager()) {
    RecordProperty("window_manager", manager->name());
  }
  std::this_thread::sleep_for(kSettling);
  ASSERT_TRUE(session.program().running()) << session.program_log();
  const auto first = session.frame_now();
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(session.wait_for_frame([&](const FrameOnShow& f) { return f != *first; },
                                     kChangeLimit))
      << "the animation does not run";
  takes_keys_and_ends_quietly(session);
}

// A window manager killed on a bare server leaves the root saying that one
// runs, its check window gone: the program sees through that, and the look
// at the gone window is refused without a word from it.
TEST(AfterAKilledWindowManager, TheKeysStillWorkAndNothingIsSaid) {
  ProgramLaunch launch;
  launch.command = {"sh", "-c", "\"$0\" && exec \"$1\"", TESSILON_STALE_MANAGER, TESSILON_BINARY};
  ViewerSession session(launch);
  ASSERT_NE(session.window(), 0u) << session.program_log();
  const CommandResult left = session.desktop().tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
  ASSERT_NE(left.out.find("window id #"), std::string::npos) << left.out;
  takes_keys_and_ends_quietly(session);
}

// A misspelt TESSILON_E2E_WM must not pass for a bare server, nor leave a
// stray program behind.
TEST(DesktopNames, AnUnknownOneThrowsBeforeAnythingStarts) {
  const std::filesystem::path dir = work_dir_for_test();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_THROW(WindowManager("openbox-no-such-setting", ":0", dir.string()), std::runtime_error);
  // A started one would have left its log there.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace tessilon::e2e
