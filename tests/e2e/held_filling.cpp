// The program as it is, viewer and real window, but with its filling held
// after the first event processing call (entry 0 on show) until the file
// named on the command line exists. On the real program the filling lasts a
// few milliseconds after the window shows, too short to type into from
// outside; held, it lets a test queue keys and clicks for the next call.
//
//   tessilon_held_filling <release-file>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "assets/frame_records.h"
#include "platform/process/end_limit.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon.h"
#include "viewer/tessilon_description.h"

namespace {

using namespace std::chrono_literals;

class HeldFilling final : public tessilon::Platform {
 public:
  HeldFilling(tessilon::Platform& real, std::string release_file)
      : real_(real), release_file_(std::move(release_file)) {}

  void bind(tessilon::WindowEvents& window) override { real_.bind(window); }
  tessilon::Control control(std::string_view name) override { return real_.control(name); }
  tessilon::PictureRef picture_of(tessilon::Control image) override { return real_.picture_of(image); }
  tessilon::ResultCode show_picture(tessilon::Control box, tessilon::PictureRef picture) override {
    return real_.show_picture(box, std::move(picture));
  }
  void process_events() override {
    real_.process_events();
    if (++calls_ != 1) return;
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (access(release_file_.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(2ms);
    }
  }
  tessilon::ResultCode hide_window() override { return real_.hide_window(); }
  // The real calls do not come back either.
  [[noreturn]] void end_now() override {
    real_.end_now();
    std::abort();
  }
  [[noreturn]] void raise_error(const tessilon::RuntimeError& error) override {
    real_.raise_error(error);
    std::abort();
  }

 private:
  tessilon::Platform& real_;
  std::string release_file_;
  int calls_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  tessilon::process::catch_end_signals();
  if (argc != 2) {
    std::fputs("usage: tessilon_held_filling <release-file>\n", stderr);
    return 64;
  }
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription, tessilon::frame_record);
  HeldFilling held(platform, argv[1]);
  tessilon::Tessilon window(held);
  return platform.run();
}
