#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/control_names.h"
#include "platform/picture/bmp_rle8.h"
#include "platform/sdl/icon.h"
#include "platform/sdl/program_exit.h"
#include "platform/sdl/platform_window.h"
#include "platform/sdl/x11_window.h"

namespace tessilon {
namespace {

constexpr int kBoxId = -1;  // holders are 1 … holder_count; 0 is no control
constexpr ResultCode kResultFailed = 1;

// A holder's picture, or why it could not be read.
struct HolderPicture {
  PictureRef picture;
  std::string error;
};

// Reads every holder's picture, entry N - 1 for ImageN. Touches nothing of
// SDL, so it can run beside the display's opening.
std::vector<HolderPicture> read_holder_pictures(HolderRecords records, int count) {
  std::vector<HolderPicture> pictures(static_cast<std::size_t>(count));
  for (int holder = 1; holder <= count; ++holder) {
    HolderPicture& entry = pictures[static_cast<std::size_t>(holder - 1)];
    try {
      entry.picture = std::make_shared<const Picture>(read_picture_record(records(holder)));
    } catch (const std::exception& error) {
      entry.error = error.what();
    }
  }
  return pictures;
}

// Every picture of the icon where the window system takes them; elsewhere
// SDL's one picture, the 32 x 32 colour one.
void set_icon(SDL_Window* window) {
  if (sdl::set_icon_pictures(window)) return;
  sdl::IconPicture picture = sdl::colour_icon(32);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size,
                                                         picture.size, 32, picture.size * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SdlPlatform::SdlPlatform(const WindowDescription& description, HolderRecords records) {
  // Opening the display takes about as long as reading the pictures (most of
  // it the first touch of their fresh memory), so one other thread reads them
  // meanwhile; where no thread can be had, they are read here. The reader is
  // declared last so that every way out waits for it.
  std::vector<HolderPicture> pictures;
  std::jthread reader;
  try {
    reader = std::jthread(
        [&] { pictures = read_holder_pictures(records, description.holder_count); });
  } catch (const std::system_error&) {
    pictures = read_holder_pictures(records, description.holder_count);
  }
  window_ = std::make_unique<sdl::WindowState>(description);
  sdl::WindowState& w = *window_;
  if (!w.video.ok()) return;

  const std::string caption(description.caption);
  w.sdl_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  description.client_width, description.client_height,
                                  SDL_WINDOW_HIDDEN);
  if (w.sdl_window == nullptr) {
    w.creation_error = RuntimeError{ErrorNumber::kPlatformFailure, std::string(sdl::kWindowName),
                                    "cannot create the window: " + sdl::sdl_error()};
    return;
  }
  sdl::exit_when_display_lost(w.sdl_window);
  set_icon(w.sdl_window);
  if (SDL_GetWindowSurface(w.sdl_window) == nullptr) {
    w.creation_error = RuntimeError{ErrorNumber::kPlatformFailure, std::string(sdl::kWindowName),
                                    "cannot draw in the window: " + sdl::sdl_error()};
    return;
  }
  sdl::set_fixed_frame_hints(w.sdl_window);
  w.box = std::make_unique<sdl::DisplayBox>(description);

  if (reader.joinable()) reader.join();
  for (int holder = 1; holder <= description.holder_count; ++holder) {
    HolderPicture& entry = pictures[static_cast<std::size_t>(holder - 1)];
    if (!entry.picture) {
      w.creation_error = RuntimeError{ErrorNumber::kInvalidPicture, holder_name(holder),
                                      "invalid picture: " + entry.error};
      return;
    }
    w.holders.push_back(std::move(entry.picture));
  }
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::bind(WindowEvents& window) { window_->events = &window; }

Control SdlPlatform::control(std::string_view name) {
  if (name == kDisplayBoxName) return Control{kBoxId};
  if (const auto holder = holder_number(name, window_->description.holder_count)) {
    return Control{*holder};
  }
  raise_error(RuntimeError{ErrorNumber::kUnknownControl, std::string(sdl::kWindowName),
                           "no control named \"" + std::string(name) + "\""});
}

PictureRef SdlPlatform::picture_of(Control image) {
  const auto& holders = window_->holders;
  if (image.id >= 1 && image.id <= static_cast<int>(holders.size())) {
    return holders[static_cast<std::size_t>(image.id - 1)];
  }
  raise_error(RuntimeError{ErrorNumber::kUnknownControl, std::string(sdl::kWindowName),
                           "not an image control with a picture"});
}

ResultCode SdlPlatform::show_picture(Control box, PictureRef picture) {
  if (box.id != kBoxId || !window_->box) return kResultFailed;
  return window_->box->show(std::move(picture)) ? kResultOk : kResultFailed;
}

ResultCode SdlPlatform::hide_window() {
  SDL_Window* window = window_->sdl_window;
  if (window == nullptr) return kResultFailed;
  SDL_HideWindow(window);
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0 ? kResultOk : kResultFailed;
}

void SdlPlatform::end_now() { throw sdl::ProgramEnd{}; }

void SdlPlatform::raise_error(const RuntimeError& error) { throw sdl::ErrorRaised{error}; }

}  // namespace tessilon
