// The `KeyPress` handler: commands, the set switch, and Esc.
#include <gtest/gtest.h>

#include "platform/control_names.h"
#include "tests/unit/viewer_fixture.h"

namespace tessilon::testing {
namespace {

TEST(Keyboard, CharactersGiveTheirCommandsAndOthersDoNothing) {
  struct Case {
    std::int16_t code;
    std::optional<int> command;
  };
  // '-' alone gives -1, '+' or ',' gives 3, '/' gives -2, and '*' or '.' gives 2. Every other code
  // leaves n and hl empty, whether it is a letter, a digit, a control code or outside the 16-bit
  // character range.
  const Case cases[] = {
      {'-', -1}, {'+', 3}, {',', 3}, {'/', -2}, {'*', 2}, {'.', 2},
      {'a', {}}, {'A', {}}, {'0', {}}, {'9', {}}, {'=', {}}, {'_', {}},
      {13, {}},  // Enter
      {8, {}},   // Backspace
      {0x96, {}},  // en dash
      {63, {}},    // what a full-width plus arrives as
      {-1, {}},  {300, {}},
  };
  for (const Case& c : cases) {
    ScriptedViewer v;
    std::int16_t code = c.code;
    // The handler takes the code by reference, and the check after it confirms the code is never
    // altered.
    v.window.Picture1_KeyPress(code);
    EXPECT_EQ(code, c.code) << "the code is handed back unchanged";
    if (c.command) {
      EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, *c.command)) << "code " << c.code;
    } else {
      EXPECT_TRUE(IsEmpty(v.window.n)) << "code " << c.code;
      EXPECT_TRUE(IsEmpty(v.window.hl)) << "code " << c.code;
    }
  }
}

TEST(Keyboard, SpaceAlternatesTheFrameSet) {
  ScriptedViewer v;
  v.window.hl = 0;
  v.window.updo = 1;
  // Starting from hl 0 and updo 1, each space flips hl between 0 and 1 and updo between 1 and -1.
  // No space ever sets a command in n.
  const int expected[][2] = {{1, -1}, {0, 1}, {1, -1}, {0, 1}};
  for (const auto& [hl, updo] : expected) {
    std::int16_t space = ' ';
    v.window.Picture1_KeyPress(space);
    EXPECT_TRUE(Holds(v.window.hl, Kind::kInt16, hl));
    EXPECT_TRUE(Holds(v.window.updo, Kind::kInt16, updo));
  }
  EXPECT_TRUE(IsEmpty(v.window.n));
}

TEST(Keyboard, EscEndsTheProgramAtOnceAfterTheWindowOperation) {
  ScriptedViewer v;
  // Esc stops handling at once. The '-' queued behind it is never handled, so n keeps its start-up
  // 1 and no frame follows tick 2's.
  v.platform.after_tick(2, {KeyPress{27}, Key('-')});
  const Outcome outcome = v.run_ticks(10);
  EXPECT_TRUE(outcome.ended);
  EXPECT_TRUE(v.platform.hidden());
  EXPECT_EQ(v.platform.shown_entries(), (std::vector<int>{0, 1, 2}));  // the last frame stays the last
  EXPECT_TRUE(Holds(v.window.n, Kind::kInt16, 1));
}

TEST(Keyboard, AFailedWindowOperationIsReportedAndStillEndsTheProgram) {
  ScriptedViewer v;
  // A nonzero result from hiding the window becomes a kOperationFailed error whose source is the
  // window's name.
  v.platform.hide_result = -5;
  v.platform.after_tick(1, {KeyPress{27}});
  const Outcome outcome = v.run_ticks(10);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->number, ErrorNumber::kOperationFailed);
  EXPECT_EQ(outcome.error->source, kWindowName);
  // Only entry 0 from the filling and tick 1's frame are shown, because the Esc after tick 1 stops
  // the run before tick 2.
  EXPECT_EQ(v.platform.shown_entries().size(), 2u);
}

}  // namespace
}  // namespace tessilon::testing
