// The state behind SdlPlatform, shared by its operations and its run loop.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_names.h"
#include "platform/picture/picture.h"
#include "platform/sdl/display_box.h"
#include "platform/sdl/input_translation.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/video_session.h"

namespace tessilon::sdl {

// SDL's own words for its last failure.
inline std::string sdl_error() { return SDL_GetError(); }

struct WindowState {
  explicit WindowState(const WindowDescription& d) : description(d) {}
  ~WindowState() {
    // The window and its surfaces go before the video session closes. A
    // window already gone is left alone: SDL would wait for it to unmap.
    box.reset();
    if (video.protocol_errors().window_lost()) {
      video.abandon();
    } else if (sdl_window != nullptr) {
      video.protocol_errors().watch(nullptr);  // its own destruction is no loss
      SDL_DestroyWindow(sdl_window);
    }
  }
  WindowState(const WindowState&) = delete;
  WindowState& operator=(const WindowState&) = delete;

  WindowDescription description;
  VideoSession video;  // outlives everything below
  SDL_Window* sdl_window = nullptr;
  std::unique_ptr<DisplayBox> box;
  std::vector<PictureRef> holders;
  WindowEvents* events = nullptr;
  ClickTracker clicks;
  bool last_key_types = true;  // the text input that follows a key down is its character
  std::optional<RuntimeError> creation_error;
  bool shown = false;
  bool activated = false;
  // While set, the keyboard focus is still to be asked for (once the window
  // is viewable), until this tick at the latest.
  std::optional<Uint32> focus_until;
  // The kinds of refused request told on stderr already: each is told once.
  std::set<std::array<int, 3>> refusals_told;

  bool over_box(int x, int y) const {
    const int width = std::min(description.client_width, description.box_width);
    const int height = std::min(description.client_height, description.box_height);
    return x >= 0 && y >= 0 && x < width && y < height;
  }
};

}  // namespace tessilon::sdl
