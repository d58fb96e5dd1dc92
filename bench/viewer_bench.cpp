// The viewer's start-up, timed as the bare reference times its own: the real
// viewer on the real SDL2 window, as the program runs it, with a thin layer
// between the two that forwards every call and notes the end of the first
// event processing call, the one that puts the first frame on the screen.
// There it prints key=value lines and ends the program.
//
// Launched by launch_timed, which puts the time of the launch in the
// environment.
#include <cstdint>
#include <cstdio>

#include "assets/frame_records.h"
#include "bench/bench_clock.h"
#include "platform/process/end_limit.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon.h"
#include "viewer/tessilon_description.h"

namespace tessilon::bench {
namespace {

class FirstFrame final : public Platform {
 public:
  explicit FirstFrame(SdlPlatform& inner) : inner_(inner) {}

  void bind(WindowEvents& window) override { inner_.bind(window); }
  Control control(std::string_view name) override { return inner_.control(name); }
  PictureRef picture_of(Control image) override { return inner_.picture_of(image); }
  ResultCode show_picture(Control box, PictureRef picture) override {
    return inner_.show_picture(box, std::move(picture));
  }
  void process_events() override {
    inner_.process_events();
    const std::int64_t first_frame = now_ns();
    std::printf("startup_ms=%.3f\nrss_startup_kib=%ld\n",
                static_cast<double>(first_frame - launch_ns()) / 1e6, resident_kib());
    inner_.end_now();
  }
  ResultCode hide_window() override { return inner_.hide_window(); }
  [[noreturn]] void end_now() override { inner_.end_now(); }
  [[noreturn]] void raise_error(const RuntimeError& error) override { inner_.raise_error(error); }

 private:
  SdlPlatform& inner_;
};

}  // namespace
}  // namespace tessilon::bench

int main() {
  tessilon::process::catch_end_signals();
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription, tessilon::frame_record);
  tessilon::bench::FirstFrame first_frame(platform);
  tessilon::Tessilon window(first_frame);
  return platform.run();
}
