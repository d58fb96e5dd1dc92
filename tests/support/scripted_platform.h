// A platform without a display, for driving the window's logic in tests.
//
// Events are queued for a chosen event processing call: calls 1 … 35 are the
// ones made while the frame table fills, call 35 + t is the pause after tick t.
// Every show is recorded. The calls that never return (the immediate end, the
// run-time error handler) throw, and so does the pause that ends a run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace tessilon::testing {

struct KeyPress {
  std::int16_t code;
};
struct MouseMove {
  float x;
  float y;
  std::int16_t button = 0;
  std::int16_t shift = 0;
};
struct Click {};
struct DblClick {};
using Event = std::variant<KeyPress, MouseMove, Click, DblClick>;

inline constexpr int kFillingCalls = 35;

// Thrown by the platform's never-returning calls.
struct ProgramEnded {};
struct ErrorRaised {
  RuntimeError error;
};
struct RunFinished {};

class ScriptedPlatform final : public Platform {
 public:
  ScriptedPlatform();

  // Queues events for event processing call `call` (1-based).
  void at_call(int call, std::vector<Event> events);
  // Queues events for the pause after tick `tick` (1-based).
  void after_tick(int tick, std::vector<Event> events) { at_call(kFillingCalls + tick, std::move(events)); }
  // The pause after tick `ticks` handles its events, then ends the run.
  void stop_after_ticks(int ticks) { last_call_ = kFillingCalls + ticks; }
  // Runs before the events of each call; sees the call's number.
  std::function<void(int call)> on_call;

  ResultCode show_result = kResultOk;
  ResultCode hide_result = kResultOk;

  // What happened.
  const std::vector<int>& shown_holders() const { return shown_holders_; }
  std::vector<int> shown_entries() const;  // as entries of the frame table
  int calls() const { return calls_; }
  bool hidden() const { return hidden_; }
  const PictureRef& holder_picture(int holder) const { return pictures_.at(static_cast<std::size_t>(holder)); }
  // The frame-table entry that holder `ImageN` fills.
  static int entry_of_holder(int holder) { return holder <= 18 ? 18 - holder : 54 - holder; }

  void bind(WindowEvents& window) override { window_ = &window; }
  Control control(std::string_view name) override;
  PictureRef picture_of(Control image) override;
  ResultCode show_picture(Control box, PictureRef picture) override;
  void process_events() override;
  ResultCode hide_window() override;
  [[noreturn]] void end_now() override;
  [[noreturn]] void raise_error(const RuntimeError& error) override;

 private:
  void dispatch(const Event& event);

  WindowEvents* window_ = nullptr;
  std::vector<PictureRef> pictures_;  // index = holder number; 0 unused
  std::map<int, std::vector<Event>> script_;
  std::vector<int> shown_holders_;
  int calls_ = 0;
  int last_call_ = 0;
  bool hidden_ = false;
};

// Runs the window's `Activate` until the program ends, an error is raised or
// the script stops it.
struct Outcome {
  bool ended = false;      // the program end ran
  bool finished = false;   // the script's last pause came
  std::optional<RuntimeError> error;
};
Outcome RunActivate(WindowEvents& window);

}  // namespace tessilon::testing
