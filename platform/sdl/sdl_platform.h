// The real window on SDL2: the window `Tessilon` with its display box and its
// hidden frame holders, and the program's run from showing the window to its
// end. No SDL type appears here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/platform.h"
#include "platform/window_description.h"

namespace tessilon {
namespace sdl {
struct WindowState;
}

// The stored picture record of holder `ImageN`, N in 1 … holder_count.
using HolderRecords = std::span<const std::uint8_t> (*)(int holder);

class SdlPlatform final : public Platform {
 public:
  // Opens the display and creates the window, hidden: caption, fixed client
  // size, centred, icon, no close, minimise or maximise button; each holder's
  // picture decoded here, once. What goes wrong is reported by run().
  SdlPlatform(const WindowDescription& description, HolderRecords records);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Shows the window with the focus on the display box, raises `Activate`
  // once, and returns the process exit status when the program ends:
  // 0 after the program end (or a close request or interrupt signal), 1 after
  // a run-time error (reported in a message box and on stderr), 2 when there
  // is no display or it is lost, 3 when another program has destroyed the
  // window (both reported on stderr).
  int run();

  void bind(WindowEvents& window) override;
  Control control(std::string_view name) override;
  PictureRef picture_of(Control image) override;
  ResultCode show_picture(Control box, PictureRef picture) override;
  void process_events() override;
  ResultCode hide_window() override;
  [[noreturn]] void end_now() override;
  [[noreturn]] void raise_error(const RuntimeError& error) override;

 private:
  std::unique_ptr<sdl::WindowState> window_;
};

}  // namespace tessilon
