// Turns SDL's input reports into the arguments of the display box's events.
// Pure functions of their inputs, so they are tested without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tessilon::sdl {

// "?": what a typed character without a code in the code page raises, so that
// it can never turn into one of the command characters.
inline constexpr std::int16_t kNoCodeCharacter = 63;

// One KeyPress code per character of a piece of typed text (UTF-8, as SDL's
// text input gives it). Malformed bytes count as characters without a code.
std::vector<std::int16_t> typed_codes(std::string_view utf8);

// Whether a key pressed with these modifiers types its character. With Ctrl
// or the left Alt held a key gives a shortcut, not a character; AltGr (the
// right Alt) types the third-level characters of many layouts.
bool types_character(std::uint16_t sdl_modifiers);

// The code of a key that types a control character, which the text input
// never reports: Esc 27, Enter 13, Backspace 8, Tab 9. Other keys: none.
std::optional<std::int16_t> control_key_code(std::int32_t sdl_keycode);

// Button argument of MouseMove from SDL's button mask: left 1, right 2, middle 4.
std::int16_t button_state(std::uint32_t sdl_button_mask);

// Shift argument from SDL's modifier state: shift 1, ctrl 2, alt 4.
std::int16_t shift_state(std::uint16_t sdl_modifiers);

// Click and DblClick from the left button's presses and releases. A click is
// a press and a release over the box; the second press of a double-click
// raises DblClick (after the first half's Click) and its release raises
// nothing, as with the system's own controls.
class ClickTracker {
 public:
  enum class Raise { kNothing, kClick, kDblClick };

  // `clicks`: SDL's count of quick presses at one spot, 1 for a single press.
  Raise press(bool over_box, int clicks);
  Raise release(bool over_box);

 private:
  bool pressed_over_box_ = false;
  bool press_was_double_ = false;
};

}  // namespace tessilon::sdl
