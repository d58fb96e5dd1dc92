/*
 * Turns SDL's text, key, button and modifier reports into the display box's event arguments. Typed
 * UTF-8 is decoded character by character and mapped to code-page codes. Control keys come from a
 * fixed table, masks become bit sets, and ClickTracker pairs left-button presses and releases into
 * Click and DblClick.
 */
#include "platform/sdl/input_translation.h"

#include <SDL.h>

#include "platform/character.h"

namespace tessilon::sdl {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Decodes one character at the front of `text` and drops it from there.
char32_t take_character(std::string_view& text) {
  // The caller must pass non-empty text; typed_codes checks this before each call.
  const auto lead = static_cast<unsigned char>(text.front());
  int length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07u;
  } else {
    text.remove_prefix(1);
    return kReplacement;
  }
  // Only the lead byte is dropped, so the following bytes are decoded again. Thus "E2 82" gives
  // two replacements: one for the truncated E2, and one for 82 as a stray continuation byte.
  if (text.size() < static_cast<std::size_t>(length)) {
    text.remove_prefix(1);
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    // Dropping just the lead lets the offending byte start a fresh character.
    if ((next & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kReplacement;
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  // An overlong form (e.g. C0 AD for "-"), a surrogate or a value past
  // U+10FFFF is no character: it must not pass for a command character.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 AD decodes to 0x2D, below the 0x80 that a two-byte form needs, so it becomes the
  // replacement.
  if (value < kShortest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return kReplacement;
  }
  return value;
}

struct ControlKey {
  SDL_Keycode key;
  std::int16_t code;
};

constexpr ControlKey kControlKeys[] = {
    {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
};

}  // namespace

std::vector<std::int16_t> typed_codes(std::string_view utf8) {
  std::vector<std::int16_t> codes;
  while (!utf8.empty()) {
    const std::int16_t code = code_of(take_character(utf8));
    // A negative code from code_of means the character has no code in the code page.
    codes.push_back(code < 0 ? kNoCodeCharacter : code);
  }
  return codes;
}

std::optional<std::int16_t> control_key_code(std::int32_t sdl_keycode) {
  for (const ControlKey& entry : kControlKeys) {
    if (entry.key == sdl_keycode) return entry.code;
  }
  return std::nullopt;
}

std::int16_t button_state(std::uint32_t sdl_button_mask) {
  std::int16_t state = 0;
  if (sdl_button_mask & SDL_BUTTON_LMASK) state |= 1;
  if (sdl_button_mask & SDL_BUTTON_RMASK) state |= 2;
  if (sdl_button_mask & SDL_BUTTON_MMASK) state |= 4;
  return state;
}

bool types_character(std::uint16_t sdl_modifiers) {
  // Only the left Alt is tested, so keys pressed with the right Alt still type.
  return (sdl_modifiers & (KMOD_CTRL | KMOD_LALT)) == 0;
}

std::int16_t shift_state(std::uint16_t sdl_modifiers) {
  std::int16_t state = 0;
  if (sdl_modifiers & KMOD_SHIFT) state |= 1;
  if (sdl_modifiers & KMOD_CTRL) state |= 2;
  if (sdl_modifiers & KMOD_ALT) state |= 4;
  return state;
}

ClickTracker::Raise ClickTracker::press(bool over_box, int clicks) {
  pressed_over_box_ = over_box;
  // SDL's count rises with each quick press, so every even count is a double. A count of 2 raises
  // DblClick; a count of 3 is a fresh single press whose release raises Click; a count of 4 raises
  // DblClick again.
  press_was_double_ = over_box && clicks >= 2 && clicks % 2 == 0;
  return press_was_double_ ? Raise::kDblClick : Raise::kNothing;
}

ClickTracker::Raise ClickTracker::release(bool over_box) {
  // Nothing is raised when either half was off the box or the press was a double. Both flags are
  // reset at every release.
  const bool click = pressed_over_box_ && over_box && !press_was_double_;
  pressed_over_box_ = false;
  press_was_double_ = false;
  return click ? Raise::kClick : Raise::kNothing;
}

}  // namespace tessilon::sdl
