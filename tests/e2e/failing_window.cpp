// The real window with a fault put in, to see the run-time error handler at
// work: "bad-holder" gives Image7 a damaged picture record; "error-in-run"
// shows a frame and then raises an index error, as the viewer would.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "assets/frame_records.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon_description.h"

namespace {

std::span<const std::uint8_t> damaged_image7(int holder) {
  const auto record = tessilon::frame_record(holder);
  return holder == 7 ? record.first(record.size() / 2) : record;
}

class FailingWindow final : public tessilon::WindowEvents {
 public:
  explicit FailingWindow(tessilon::Platform& platform) : platform_(platform) {
    platform.bind(*this);
  }
  void Activate() override {
    const auto box = platform_.control("Picture1");
    if (tessilon::failed(platform_.show_picture(box, platform_.picture_of(platform_.control("Image18"))))) {
      return;
    }
    platform_.process_events();
    platform_.raise_error(tessilon::RuntimeError{tessilon::ErrorNumber::kIndexOutOfRange,
                                                 "Tessilon", "index out of range (36)"});
  }
  void Picture1_Click() override {}
  void Picture1_DblClick() override {}
  void Picture1_KeyPress(std::int16_t&) override {}
  void Picture1_MouseMove(std::int16_t, std::int16_t, float&, float&) override {}

 private:
  tessilon::Platform& platform_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view fault = argc > 1 ? argv[1] : "";
  if (fault != "bad-holder" && fault != "error-in-run") {
    std::fputs("usage: tessilon_failing_window bad-holder|error-in-run\n", stderr);
    return 64;
  }
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription,
                                 fault == "bad-holder" ? damaged_image7 : tessilon::frame_record);
  FailingWindow window(platform);
  return platform.run();
}
