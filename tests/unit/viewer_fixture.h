// A window on the scripted platform, and shorthands for scripting it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/scripted_platform.h"
#include "viewer/tessilon.h"

namespace tessilon::testing {

// Pairs a window with its scripted platform. The platform is declared first, so it is built before
// the window that takes it.
struct ScriptedViewer {
  ScriptedPlatform platform;
  Tessilon window{platform};

  // Limits how many ticks the platform allows, then runs the window from start-up. The Outcome
  // reports whether it finished, ended or raised an error.
  Outcome run_ticks(int ticks) {
    platform.stop_after_ticks(ticks);
    return RunActivate(window);
  }
};

inline KeyPress Key(char character) { return {static_cast<std::int16_t>(character)}; }

// Kind and number must both match exactly. A float check must therefore pass the double of the
// float actually held, as 8700.99f, not 8700.99.
inline ::testing::AssertionResult Holds(const StateValue& value, StateValue::Kind kind, double number) {
  if (value.kind() == kind && value.number() == number) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "kind " << static_cast<int>(value.kind()) << " number "
                                       << value.number() << ", expected kind " << static_cast<int>(kind)
                                       << " number " << number;
}

inline ::testing::AssertionResult IsEmpty(const StateValue& value) {
  if (value.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "holds " << value.number();
}

using Kind = StateValue::Kind;

}  // namespace tessilon::testing
