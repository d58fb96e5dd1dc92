// The real viewer on the real SDL2 window, as the program runs it, with a
// thin recording layer between the two: it forwards every call and every
// event unchanged and notes when frames are shown and pauses end.
//
//   viewer_bench startup          time to the first frame on screen, RSS
//   viewer_bench ticks SECONDS    ticks per second once k = 0 (pointer on the
//                                 box's top row), RSS after 10 000 ticks
//   viewer_bench latency KEYS     for each typed space: the time from the end
//                                 of the last event call before it (it was not
//                                 queued yet then) to the show of the tick that
//                                 acts on it, and to that frame reaching the
//                                 screen, in lengths of the pause it came in
//
// Results are printed as key=value lines once the program has ended.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "assets/frame_records.h"
#include "bench/bench_clock.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon.h"
#include "viewer/tessilon_description.h"

namespace tessilon::bench {
namespace {

enum class Mode { kStartup, kTicks, kLatency };

constexpr std::int64_t kFootprintTicks = 10000;
// By then every picture has been shown once and converted for the screen.
constexpr std::int64_t kWarmTicks = 100;
constexpr std::int64_t kWaitForPointerNs = 30'000'000'000;

struct KeySeen {
  std::int64_t previous_call_end = 0;  // the key was not in the queue before this
  std::int64_t shown = 0;              // the tick that shows its effect
  std::int64_t on_screen = 0;          // the event call that presents that frame
  std::int64_t pause = 0;              // the pause it arrived in, with its event call
  std::int64_t calls_before_show = 0;  // event calls between handling and show
};

class RecordingPlatform final : public Platform, public WindowEvents {
 public:
  RecordingPlatform(SdlPlatform& inner, Mode mode, double amount)
      : inner_(inner), mode_(mode), amount_(amount) {}

  void watch(const Tessilon& window) { viewer_ = &window; }

  // Platform: forwarded, with notes.
  void bind(WindowEvents& window) override {
    window_ = &window;
    inner_.bind(*this);
  }
  Control control(std::string_view name) override { return inner_.control(name); }
  PictureRef picture_of(Control image) override { return inner_.picture_of(image); }
  ResultCode show_picture(Control box, PictureRef picture) override {
    ++shows_;
    if (pending_key_ && !pending_key_->shown) {
      pending_key_->shown = now_ns();
      pending_key_->calls_before_show = calls_ - handled_in_call_;
    }
    return inner_.show_picture(box, std::move(picture));
  }
  void process_events() override {
    inner_.process_events();
    const std::int64_t end = now_ns();
    ++calls_;
    after_call(end);
    previous_end_ = end;
  }
  ResultCode hide_window() override { return inner_.hide_window(); }
  [[noreturn]] void end_now() override { inner_.end_now(); }
  [[noreturn]] void raise_error(const RuntimeError& error) override { inner_.raise_error(error); }

  // WindowEvents: forwarded, typed keys noted.
  void Activate() override { window_->Activate(); }
  void Picture1_Click() override { window_->Picture1_Click(); }
  void Picture1_DblClick() override { window_->Picture1_DblClick(); }
  void Picture1_KeyPress(std::int16_t& KeyAscii) override {
    if (mode_ == Mode::kLatency && KeyAscii == ' ' && !pending_key_) {
      pending_key_ = KeySeen{};
      pending_key_->previous_call_end = previous_end_;
      handled_in_call_ = calls_ + 1;  // the call under way
    }
    window_->Picture1_KeyPress(KeyAscii);
  }
  void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float& X, float& Y) override {
    window_->Picture1_MouseMove(Button, Shift, X, Y);
  }

  void print() const {
    std::printf("rss_startup_kib=%ld\n", rss_startup_);
    if (mode_ == Mode::kStartup) {
      std::printf("startup_ms=%.3f\n", static_cast<double>(first_frame_ - launch_ns()) / 1e6);
    }
    if (mode_ == Mode::kTicks) {
      std::printf("rss_warm_kib=%ld\n", rss_warm_);
      std::printf("ticks=%lld\nticks_per_second=%.1f\nrss_after_ticks_kib=%ld\n",
                  static_cast<long long>(measured_ticks_), static_cast<double>(measured_ticks_) * 1e9 / static_cast<double>(measured_ns_),
                  rss_after_ticks_);
    }
    if (mode_ == Mode::kLatency) {
      double worst_shown = 0, worst_screen = 0, sum_shown = 0;
      std::int64_t worst_calls = 0;
      for (const KeySeen& key : keys_) {
        const double shown = static_cast<double>(key.shown - key.previous_call_end) / static_cast<double>(key.pause);
        const double screen =
            static_cast<double>(key.on_screen - key.previous_call_end) / static_cast<double>(key.pause);
        worst_shown = std::max(worst_shown, shown);
        worst_screen = std::max(worst_screen, screen);
        sum_shown += shown;
        worst_calls = std::max(worst_calls, key.calls_before_show);
      }
      std::printf("keys=%zu\nlatency_shown_pauses_max=%.3f\nlatency_shown_pauses_mean=%.3f\n"
                  "latency_screen_pauses_max=%.3f\nevent_calls_before_show_max=%lld\n",
                  keys_.size(), worst_shown, keys_.empty() ? 0.0 : sum_shown / static_cast<double>(keys_.size()),
                  worst_screen, static_cast<long long>(worst_calls));
    }
  }

 private:
  void after_call(std::int64_t end) {
    if (calls_ == 1) {  // entry 0 went to the screen in this call
      first_frame_ = end;
      rss_startup_ = resident_kib();
      if (mode_ == Mode::kStartup) inner_.end_now();
    }
    if (mode_ == Mode::kTicks) ticks_call(end);
    if (mode_ == Mode::kLatency) latency_call(end);
  }

  void ticks_call(std::int64_t end) {
    if (shows_ == kWarmTicks) rss_warm_ = resident_kib();
    if (shows_ == kFootprintTicks) rss_after_ticks_ = resident_kib();
    if (measure_from_ == 0) {
      if (viewer_ != nullptr && shows_ > 0 && viewer_->k.number() == 0.0 && !viewer_->k.empty()) {
        measure_from_ = end;
        shows_at_start_ = shows_;
      } else if (end - first_frame_ > kWaitForPointerNs) {
        std::fputs("viewer_bench: the pointer never came to the box's top row (k = 0)\n", stderr);
        std::exit(3);
      }
      return;
    }
    const auto wanted = static_cast<std::int64_t>(amount_ * 1e9);
    if (end - measure_from_ >= wanted && shows_ >= kFootprintTicks) {
      measured_ticks_ = shows_ - shows_at_start_;
      measured_ns_ = end - measure_from_;
      inner_.end_now();
    }
  }

  void latency_call(std::int64_t end) {
    if (pending_key_ && handled_in_call_ == calls_) pending_key_->pause = end - previous_end_;
    if (pending_key_ && pending_key_->shown && !pending_key_->on_screen) {
      pending_key_->on_screen = end;
      keys_.push_back(*pending_key_);
      pending_key_.reset();
      if (static_cast<double>(keys_.size()) >= amount_) inner_.end_now();
    }
  }

  SdlPlatform& inner_;
  Mode mode_;
  double amount_;
  WindowEvents* window_ = nullptr;
  const Tessilon* viewer_ = nullptr;

  std::int64_t calls_ = 0;
  std::int64_t shows_ = 0;
  std::int64_t previous_end_ = 0;
  std::int64_t first_frame_ = 0;
  long rss_startup_ = -1;
  long rss_warm_ = -1;
  long rss_after_ticks_ = -1;
  std::int64_t measure_from_ = 0;
  std::int64_t shows_at_start_ = 0;
  std::int64_t measured_ticks_ = 0;
  std::int64_t measured_ns_ = 1;
  std::optional<KeySeen> pending_key_;
  std::int64_t handled_in_call_ = 0;
  std::vector<KeySeen> keys_;
};

}  // namespace
}  // namespace tessilon::bench

int main(int argc, char** argv) {
  using tessilon::bench::Mode;
  const std::string mode = argc > 1 ? argv[1] : "";
  const double amount = argc > 2 ? std::atof(argv[2]) : 0.0;
  Mode chosen;
  if (mode == "startup") {
    chosen = Mode::kStartup;
  } else if (mode == "ticks" && amount > 0) {
    chosen = Mode::kTicks;
  } else if (mode == "latency" && amount > 0) {
    chosen = Mode::kLatency;
  } else {
    std::fputs("usage: viewer_bench startup | ticks SECONDS | latency KEYS\n", stderr);
    return 2;
  }
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription, tessilon::frame_record);
  tessilon::bench::RecordingPlatform recording(platform, chosen, amount);
  tessilon::Tessilon window(recording);
  recording.watch(window);
  const int status = platform.run();
  recording.print();
  return status;
}
