// The real window with a fault put in, to see the run-time error handler at
// work: "bad-holder" gives Image7 a damaged picture record; "error-in-run"
// shows a frame and then raises an index error, as the viewer would.
// "refused-request" has the X server refuse a request of the program's own
// connection twice (the focus for a window that is not viewable, as under a
// window manager that maps its frame late), then runs through the frames
// until it is closed.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <span>
#include <string_view>

#include "assets/frame_records.h"
#include "platform/control_names.h"
#include "platform/process/end_limit.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon_description.h"

namespace {

std::span<const std::uint8_t> damaged_image7(int holder) {
  const auto record = tessilon::frame_record(holder);
  return holder == 7 ? record.first(record.size() / 2) : record;
}

// Two focus requests the X server refuses with BadMatch, on SDL's connection.
void refuse_two_requests() {
  SDL_Window* window = SDL_GetWindowFromID(1);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fputs("tessilon_failing_window: no X11 window\n", stderr);
    std::exit(70);
  }
  Display* display = info.info.x11.display;
  const Window unmapped = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  for (int i = 0; i < 2; ++i) XSetInputFocus(display, unmapped, RevertToParent, CurrentTime);
  XFlush(display);
}

class FailingWindow final : public tessilon::WindowEvents {
 public:
  FailingWindow(tessilon::Platform& platform, bool refused) : platform_(platform), refused_(refused) {
    platform.bind(*this);
  }
  void Activate() override {
    if (refused_) {
      refuse_two_requests();
      run_through_frames();
    }
    const auto box = platform_.control("Picture1");
    if (tessilon::failed(platform_.show_picture(box, platform_.picture_of(platform_.control("Image18"))))) {
      return;
    }
    platform_.process_events();
    platform_.raise_error(tessilon::RuntimeError{tessilon::ErrorNumber::kIndexOutOfRange,
                                                 std::string(tessilon::kWindowName),
                                                 "index out of range (36)"});
  }
  [[noreturn]] void run_through_frames() {
    const auto box = platform_.control("Picture1");
    for (int shown = 0;; shown = (shown + 1) % tessilon::kFrameHolderCount) {
      const auto holder = platform_.control(tessilon::holder_name(shown + 1));
      if (tessilon::failed(platform_.show_picture(box, platform_.picture_of(holder)))) std::exit(70);
      platform_.process_events();
      SDL_Delay(2);
    }
  }
  void Picture1_Click() override {}
  void Picture1_DblClick() override {}
  void Picture1_KeyPress(std::int16_t&) override {}
  void Picture1_MouseMove(std::int16_t, std::int16_t, float&, float&) override {}

 private:
  tessilon::Platform& platform_;
  bool refused_;
};

}  // namespace

int main(int argc, char** argv) {
  tessilon::process::catch_end_signals();
  const std::string_view fault = argc > 1 ? argv[1] : "";
  if (fault != "bad-holder" && fault != "error-in-run" && fault != "refused-request") {
    std::fputs("usage: tessilon_failing_window bad-holder|error-in-run|refused-request\n", stderr);
    return 64;
  }
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription,
                                 fault == "bad-holder" ? damaged_image7 : tessilon::frame_record);
  FailingWindow window(platform, fault == "refused-request");
  return platform.run();
}
