#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <exception>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/control_names.h"
#include "platform/icon/icon.h"
#include "platform/picture/picture_memory.h"
#include "platform/process/end_limit.h"
#include "platform/sdl/program_exit.h"
#include "platform/sdl/window_state.h"
#include "platform/sdl/x11_frame_hints.h"
#include "platform/sdl/x11_icon.h"
#include "platform/sdl/x11_window_loss.h"

namespace tessilon {
namespace {

constexpr int kBoxId = -1;  // holders are 1 … holder_count; 0 is no control
constexpr ResultCode kResultFailed = 1;

// Every picture of the icon where the window system takes them; elsewhere
// SDL's one picture, the 32 x 32 colour one.
void set_icon(SDL_Window* window) {
  if (sdl::set_icon_pictures(window)) return;
  IconPicture picture = colour_icon(32);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size,
                                                         picture.size, 32, picture.size * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Every holder's picture, read and checked, or the run-time error of the
// first that is not valid.
struct HolderPictures {
  std::vector<PictureRef> pictures;
  std::optional<RuntimeError> error;
};

HolderPictures read_holders(int holder_count, HolderRecords records) {
  HolderPictures read;
  PictureMemory memory(static_cast<std::size_t>(holder_count) * kFrameWidth * kFrameHeight);
  for (int holder = 1; holder <= holder_count; ++holder) {
    try {
      read.pictures.push_back(memory.read(records(holder)));
    } catch (const std::exception& error) {
      read.error = RuntimeError{ErrorNumber::kInvalidPicture, holder_name(holder),
                                std::string("invalid picture: ") + error.what()};
      break;
    }
  }
  return read;
}

std::future<HolderPictures> start_reading(int holder_count, HolderRecords records) {
  try {
    return std::async(std::launch::async, read_holders, holder_count, records);
  } catch (const std::system_error&) {
    // No thread to be had: read them when they are needed, on this one.
    return std::async(std::launch::deferred, read_holders, holder_count, records);
  }
}

}  // namespace

SdlPlatform::SdlPlatform(const WindowDescription& description, HolderRecords records) {
  // Read while SDL opens the display and makes the window, which is mostly
  // waiting for the X server: start-up then costs the longer of the two, not
  // their sum. All of them are read and checked before the window shows.
  std::future<HolderPictures> holders = start_reading(description.holder_count, records);
  window_ = std::make_unique<sdl::WindowState>(description);
  sdl::WindowState& w = *window_;
  if (!w.video.ok()) return;

  const std::string caption(description.caption);
  w.sdl_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  description.client_width, description.client_height,
                                  SDL_WINDOW_HIDDEN);
  if (w.sdl_window == nullptr) {
    w.creation_error = RuntimeError{ErrorNumber::kPlatformFailure, std::string(kWindowName),
                                    "cannot create the window: " + sdl::sdl_error()};
    return;
  }
  w.video.protocol_errors().watch(w.sdl_window);
  set_icon(w.sdl_window);
  if (SDL_GetWindowSurface(w.sdl_window) == nullptr) {
    w.creation_error = RuntimeError{ErrorNumber::kPlatformFailure, std::string(kWindowName),
                                    "cannot draw in the window: " + sdl::sdl_error()};
    return;
  }
  sdl::set_fixed_frame_hints(w.sdl_window);
  w.box = std::make_unique<sdl::DisplayBox>(description);

  HolderPictures read = holders.get();
  w.holders = std::move(read.pictures);
  w.creation_error = std::move(read.error);
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::bind(WindowEvents& window) { window_->events = &window; }

Control SdlPlatform::control(std::string_view name) {
  if (name == kDisplayBoxName) return Control{kBoxId};
  if (const auto holder = holder_number(name, window_->description.holder_count)) {
    return Control{*holder};
  }
  raise_error(RuntimeError{ErrorNumber::kUnknownControl, std::string(kWindowName),
                           "no control named \"" + std::string(name) + "\""});
}

PictureRef SdlPlatform::picture_of(Control image) {
  const auto& holders = window_->holders;
  if (image.id >= 1 && image.id <= static_cast<int>(holders.size())) {
    return holders[static_cast<std::size_t>(image.id - 1)];
  }
  raise_error(RuntimeError{ErrorNumber::kUnknownControl, std::string(kWindowName),
                           "not an image control with a picture"});
}

ResultCode SdlPlatform::show_picture(Control box, PictureRef picture) {
  if (box.id != kBoxId || !window_->box) return kResultFailed;
  return window_->box->show(std::move(picture)) ? kResultOk : kResultFailed;
}

ResultCode SdlPlatform::hide_window() {
  // The program end has begun: bounded from here, before any round trip,
  // since another client may hold the X server.
  process::end_within_limit(sdl::kExitEnded);
  SDL_Window* window = window_->sdl_window;
  if (window == nullptr) return kResultFailed;
  // SDL waits for the window to unmap, which a destroyed one never does.
  if (!sdl::window_exists(window)) throw sdl::WindowGone{};
  SDL_HideWindow(window);
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0 ? kResultOk : kResultFailed;
}

void SdlPlatform::end_now() { throw sdl::ProgramEnd{}; }

void SdlPlatform::raise_error(const RuntimeError& error) { throw sdl::ErrorRaised{error}; }

}  // namespace tessilon
