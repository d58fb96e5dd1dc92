// The program's run on the real window: showing it, the single activation,
// the event processing call, and the ends of the program.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/control_names.h"
#include "platform/process/end_limit.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/program_exit.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_state.h"
#include "platform/sdl/x11_focus.h"
#include "platform/sdl/x11_window_loss.h"

namespace tessilon {
namespace {

bool is_ours(const sdl::WindowState& w, Uint32 window_id) {
  return window_id == 0 || window_id == SDL_GetWindowID(w.sdl_window);
}

// How long the focus is asked for while the window manager has not yet made
// the window viewable.
constexpr Uint32 kFocusWait = 5000;

// What the window system's close request and the end signals do: the same
// as the program end.
[[noreturn]] void end_program(SdlPlatform& platform) {
  if (failed(platform.hide_window())) {
    platform.raise_error(RuntimeError{ErrorNumber::kOperationFailed, std::string(kWindowName),
                                      "the window could not be hidden"});
  }
  platform.end_now();
}

// Throws WindowGone once a refused request has shown the window's loss: only
// that ends the program here. Any other kind of refused request is told once
// on stderr, and the program goes on (what it could not do then fails on its
// own, as a run-time error).
void tell_refusals_or_throw_if_window_lost(sdl::WindowState& w) {
  sdl::ProtocolErrors& record = w.video.protocol_errors();
  for (const sdl::ProtocolErrors::Error& error : record.take()) {
    if (record.shows_loss(error)) throw sdl::WindowGone{};
    if (!w.refusals_told.insert({error.error_code, error.request_code, error.minor_code}).second) {
      continue;
    }
    std::fprintf(stderr, "tessilon: %s\n", sdl::describe(w.sdl_window, error).c_str());
    std::fflush(stderr);
  }
}

void present(SdlPlatform& platform, sdl::WindowState& w) {
  if (!w.box->present(w.sdl_window)) {
    tell_refusals_or_throw_if_window_lost(w);  // a refused request says more
    platform.raise_error(RuntimeError{ErrorNumber::kPlatformFailure, std::string(kDisplayBoxName),
                                      "cannot draw on the screen: " + sdl::sdl_error()});
  }
}

// What every event processing call, and every look at the events before the
// first, ends with: the box brought up to date, the refused requests told or
// the window's loss acted on, the end signals carried out, and the focus
// asked for while it still is.
void finish_event_call(SdlPlatform& platform, sdl::WindowState& w) {
  present(platform, w);
  tell_refusals_or_throw_if_window_lost(w);
  if (process::end_requested()) end_program(platform);
  if (w.focus_until) {
    const bool in_time = SDL_TICKS_PASSED(SDL_GetTicks(), *w.focus_until) == SDL_FALSE;
    const bool done = !in_time || sdl::ask_for_focus(w.sdl_window) == sdl::FocusAsked::kAsked;
    if (done) w.focus_until.reset();
  }
}

// Returns true for the window events that count as its first activation.
bool window_event(SdlPlatform& platform, sdl::WindowState& w, const SDL_WindowEvent& event) {
  if (!is_ours(w, event.windowID)) return false;
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      w.box->invalidate();
      return event.event == SDL_WINDOWEVENT_EXPOSED;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      end_program(platform);
    default:
      return false;
  }
}

void key_press(WindowEvents& events, std::int16_t code) {
  std::int16_t key_ascii = code;
  events.Picture1_KeyPress(key_ascii);
}

void dispatch(SdlPlatform& platform, sdl::WindowState& w, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (sdl::wayland_connection_lost(w.sdl_window)) sdl::exit_for_lost_display();
      end_program(platform);
    case SDL_SYSWMEVENT:
      if (sdl::destroys(w.sdl_window, *event.syswm.msg)) throw sdl::WindowGone{};
      return;
    case SDL_WINDOWEVENT:
      window_event(platform, w, event.window);
      return;
    default:
      break;
  }
  if (w.events == nullptr || !w.activated) return;
  WindowEvents& events = *w.events;
  switch (event.type) {
    case SDL_TEXTINPUT:
      if (!is_ours(w, event.text.windowID) || !w.last_key_types) return;
      for (const std::int16_t code : sdl::typed_codes(event.text.text)) key_press(events, code);
      return;
    case SDL_KEYDOWN:
      if (!is_ours(w, event.key.windowID)) return;
      w.last_key_types = sdl::types_character(event.key.keysym.mod);
      if (const auto code = sdl::control_key_code(event.key.keysym.sym)) key_press(events, *code);
      return;
    case SDL_MOUSEMOTION: {
      if (!is_ours(w, event.motion.windowID)) return;
      const int border = w.description.box_border;
      float x = w.description.user_x(event.motion.x - border);
      float y = w.description.user_y(event.motion.y - border);
      events.Picture1_MouseMove(sdl::button_state(event.motion.state),
                                sdl::shift_state(static_cast<std::uint16_t>(SDL_GetModState())),
                                x, y);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (!is_ours(w, event.button.windowID) || event.button.button != SDL_BUTTON_LEFT) return;
      if (w.clicks.press(w.over_box(event.button.x, event.button.y), event.button.clicks) ==
          sdl::ClickTracker::Raise::kDblClick) {
        events.Picture1_DblClick();
      }
      return;
    case SDL_MOUSEBUTTONUP:
      if (!is_ours(w, event.button.windowID) || event.button.button != SDL_BUTTON_LEFT) return;
      if (w.clicks.release(w.over_box(event.button.x, event.button.y)) ==
          sdl::ClickTracker::Raise::kClick) {
        events.Picture1_Click();
      }
      return;
    default:
      return;
  }
}

void show_window(SdlPlatform& platform, sdl::WindowState& w) {
  // SDL would wait for a destroyed window to be mapped, for ever.
  if (!sdl::window_exists(w.sdl_window)) throw sdl::WindowGone{};
  w.box->invalidate();
  SDL_ShowWindow(w.sdl_window);
  w.shown = true;
  // Typed characters reach the box from the start, without a click, once
  // the window manager has put the window on the screen.
  w.focus_until = SDL_GetTicks() + kFocusWait;
  SDL_StartTextInput();
  present(platform, w);
}

// Waits for the window to be shown, exposed or focused, whichever comes
// first. Input that arrives meanwhile stays queued for the first event
// processing call.
void wait_for_activation(SdlPlatform& platform, sdl::WindowState& w) {
  for (;;) {
    SDL_PumpEvents();
    bool active = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) == 1) {
      if (event.type != SDL_WINDOWEVENT) {
        dispatch(platform, w, event);
      } else if (window_event(platform, w, event.window)) {
        active = true;
      }
    }
    finish_event_call(platform, w);
    if (active) return;
    SDL_Delay(1);
  }
}

void report(const sdl::WindowState& w, const RuntimeError& error) {
  process::await_answer(sdl::kExitRuntimeError);
  const std::string line = error.message();
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  if (!w.video.ok()) return;
  SDL_Window* parent = w.shown ? w.sdl_window : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(kWindowName).c_str(),
                               line.c_str(), parent) != 0) {
    // The error line above stands; the status stays the error's.
    std::fprintf(stderr, "tessilon: cannot show the message box: %s\n", SDL_GetError());
    std::fflush(stderr);
  }
}

}  // namespace

void SdlPlatform::process_events() {
  sdl::WindowState& w = *window_;
  if (!w.shown) return;
  present(*this, w);
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    dispatch(*this, w, event);
  }
  finish_event_call(*this, w);
}

int SdlPlatform::run() {
  sdl::WindowState& w = *window_;
  if (!w.video.ok()) {
    std::fprintf(stderr, "tessilon: %s\n", w.video.failure().c_str());
    return sdl::kExitNoDisplay;
  }
  try {
    if (w.creation_error) raise_error(*w.creation_error);
    show_window(*this, w);
    wait_for_activation(*this, w);
    if (w.events != nullptr && !w.activated) {
      w.activated = true;
      w.events->Activate();
    }
    // A window whose Activate returns keeps answering until it is closed.
    for (;;) {
      SDL_WaitEventTimeout(nullptr, 100);
      process_events();
    }
  } catch (const sdl::ProgramEnd&) {
    // The window may have gone while it was being hidden.
    if (w.video.protocol_errors().window_lost()) return sdl::kExitWindowGone;
    process::end_within_limit(sdl::kExitEnded);
    return sdl::kExitEnded;
  } catch (const sdl::WindowGone&) {
    w.video.protocol_errors().lose_window();
    return sdl::kExitWindowGone;
  } catch (const sdl::ErrorRaised& raised) {
    report(w, raised.error);
  } catch (const std::exception& failure) {
    report(w, RuntimeError{ErrorNumber::kPlatformFailure, std::string(kWindowName),
                           failure.what()});
  }
  process::end_within_limit(sdl::kExitRuntimeError);
  return sdl::kExitRuntimeError;
}

}  // namespace tessilon
