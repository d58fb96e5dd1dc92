/*
 * Stands in for the platform so the window's logic runs without a display. Holders get one-pixel
 * pictures, and each show is recorded by holder. Each process_events call counts itself, runs the
 * on_call hook, then hands the events queued for that count to the bound window. RunActivate turns
 * the three thrown end signals into an Outcome.
 */
#include "tests/support/scripted_platform.h"

#include "platform/control_names.h"

#include <string>

namespace tessilon::testing {
namespace {
constexpr int kPicture1 = 0;
constexpr int kHolderCount = 36;
}  // namespace

// Index 0 stays empty so holder numbers index directly; each pixel equals its holder, so Image7's
// is 7.
ScriptedPlatform::ScriptedPlatform() : pictures_(kHolderCount + 1) {
  // Tiny pictures, told apart by their one pixel.
  for (int holder = 1; holder <= kHolderCount; ++holder) {
    auto picture = std::make_shared<Picture>();
    picture->width = 1;
    picture->height = 1;
    picture->pixels = {static_cast<std::uint8_t>(holder)};
    pictures_[static_cast<std::size_t>(holder)] = std::move(picture);
  }
}

void ScriptedPlatform::at_call(int call, std::vector<Event> events) {
  // Repeated at_call for one call number appends, keeping queuing order.
  auto& queued = script_[call];
  queued.insert(queued.end(), events.begin(), events.end());
}

std::vector<int> ScriptedPlatform::shown_entries() const {
  std::vector<int> entries;
  for (int holder : shown_holders_) entries.push_back(entry_of_holder(holder));
  return entries;
}

Control ScriptedPlatform::control(std::string_view name) {
  // The display box gets id 0, which picture_of rejects as not an image control.
  if (name == kDisplayBoxName) return {kPicture1};
  if (const auto holder = holder_number(name, kHolderCount)) return {*holder};
  throw ErrorRaised{{ErrorNumber::kUnknownControl, std::string(kWindowName), "no control named " + std::string(name)}};
}

PictureRef ScriptedPlatform::picture_of(Control image) {
  if (image.id < 1 || image.id > kHolderCount) {
    throw ErrorRaised{{ErrorNumber::kInvalidPicture, std::string(kDisplayBoxName), "not an image control"}};
  }
  return pictures_[static_cast<std::size_t>(image.id)];
}

ResultCode ScriptedPlatform::show_picture(Control box, PictureRef picture) {
  if (box.id != kPicture1) return -1;
  if (failed(show_result)) return show_result;
  // The holder is found by comparing PictureRef identity; a picture matching no holder is recorded
  // as holder 0.
  int holder = 0;
  for (int h = 1; h <= kHolderCount; ++h) {
    if (pictures_[static_cast<std::size_t>(h)] == picture) holder = h;
  }
  shown_holders_.push_back(holder);
  return kResultOk;
}

void ScriptedPlatform::process_events() {
  ++calls_;
  if (on_call) on_call(calls_);
  if (auto queued = script_.find(calls_); queued != script_.end()) {
    for (const Event& event : queued->second) dispatch(event);
  }
  // Events are dispatched before this check, so the last pause's events are still handled; a
  // last_call_ of 0 never finishes the run.
  if (last_call_ != 0 && calls_ >= last_call_) throw RunFinished{};
}

void ScriptedPlatform::dispatch(const Event& event) {
  struct Visitor {
    WindowEvents& window;
    void operator()(KeyPress key) const { window.Picture1_KeyPress(key.code); }
    void operator()(MouseMove move) const {
      window.Picture1_MouseMove(move.button, move.shift, move.x, move.y);
    }
    void operator()(Click) const { window.Picture1_Click(); }
    void operator()(DblClick) const { window.Picture1_DblClick(); }
  };
  // window_ is set only by bind, so bind must come before any queued event is dispatched.
  std::visit(Visitor{*window_}, event);
}

ResultCode ScriptedPlatform::hide_window() {
  if (failed(hide_result)) return hide_result;
  hidden_ = true;
  return kResultOk;
}

void ScriptedPlatform::end_now() { throw ProgramEnded{}; }

void ScriptedPlatform::raise_error(const RuntimeError& error) { throw ErrorRaised{error}; }

Outcome RunActivate(WindowEvents& window) {
  Outcome outcome;
  try {
    window.Activate();
  } catch (const ProgramEnded&) {
    outcome.ended = true;
  } catch (const RunFinished&) {
    outcome.finished = true;
  } catch (const ErrorRaised& raised) {
    outcome.error = raised.error;
  }
  return outcome;
}

}  // namespace tessilon::testing
