// Another program destroys the window (as `xdotool windowclose` does): the
// program ends with one line and a status of its own, not Xlib's report.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/viewer_session.h"

namespace tessilon::e2e {
namespace {

using std::chrono::milliseconds;

constexpr int kExitWindowSystem = 3;

struct Destruction {
  const char* name;
  const char* keys_before;  // typed first; "" for none
};

void PrintTo(const Destruction& d, std::ostream* out) { *out << d.name; }

class DestroyedWindow : public testing::TestWithParam<Destruction> {};

TEST_P(DestroyedWindow, EndsTheProgramWithOneLineAndStatusThree) {
  ViewerSession session;
  ASSERT_NE(session.window(), 0u);
  if (*GetParam().keys_before != '\0') {
    session.desktop().type(GetParam().keys_before);
    ASSERT_TRUE(session.standing_frame().has_value());
  }
  EXPECT_EQ(session.desktop().tool({"xdotool", "windowclose", std::to_string(session.window())}).status,
            0);
  const auto status = session.wait_for_end(milliseconds(10000));
  ASSERT_TRUE(status.has_value()) << "the program outlived its window";
  EXPECT_EQ(*status, kExitWindowSystem) << session.program_log();
  EXPECT_EQ(session.program_log(), "tessilon: the window was destroyed by another program\n");
}

// Stopped, the frame on show stays the same; it is drawn again all the same.
INSTANTIATE_TEST_SUITE_P(Ends, DestroyedWindow,
                         testing::Values(Destruction{"running", ""}, Destruction{"stopped", "/"}),
                         [](const testing::TestParamInfo<Destruction>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace tessilon::e2e
