// The real window's translation of SDL input into the box's event arguments.
#include "platform/sdl/input_translation.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace tessilon::sdl {
namespace {

using Codes = std::vector<std::int16_t>;

// Each case pairs a UTF-8 string with the codes typed_codes must produce: a character that has a
// code in the code page keeps that code, and anything without one yields 63 codes in the counts
// listed. For example, a broken sequence followed by "-" yields 63, 63, 45, so one malformed run
// can give more than one 63.
TEST(TypedCodes, GiveOneCodeInTheCodePagePerCharacterAndQuestionMarkForTheRest) {
  struct Case {
    const char* text;
    Codes codes;
  };
  const Case kCases[] = {
      {"-", {45}},
      {"+,*./ ", {43, 44, 42, 46, 47, 32}},
      {"\xC3\xA9", {233}},                    // é, Latin-1
      {"\xE2\x82\xAC", {128}},                // €, 0x80 in the code page
      {"\xE2\x80\x94", {151}},                // em dash
      {"\xD0\x96", {63}},                     // Cyrillic: no code
      {"\xE2\x88\x92", {63}},                 // minus sign, not "-"
      {"\xF0\x9F\x98\x80/", {63, 47}},        // a four-byte character, then "/"
      {"\xE5\xAD\x97\xE2\x81\x84", {63, 63}}, // CJK, fraction slash: never a command
      {"\xFF-", {63, 45}},                    // a stray byte
      {"\xC3", {63}},                         // cut short
      {"\xE2\x82-", {63, 63, 45}},            // broken sequence, then "-"
      {"\xC0\xAD", {63}},                     // overlong "-"
      {"\xE0\x80\xAB", {63}},                 // overlong "+"
      {"\xF0\x80\x80\xAF", {63}},             // overlong "/"
      {"\xED\xA0\x80", {63}},                 // a surrogate
      {"\xF4\x90\x80\x80", {63}},             // past U+10FFFF
  };
  for (const Case& c : kCases) {
    // Streaming c.text after the check labels a failing case with its input.
    EXPECT_EQ(typed_codes(c.text), c.codes) << c.text;
  }
}

// types_character decides from modifier bits alone whether a press may type. Shift, right Alt and
// the lock keys leave it true, while either Ctrl or the left Alt make it false, even when Shift is
// also held.
TEST(TypesCharacter, NotWithCtrlOrTheLeftAltButWithShiftOrAltGr) {
  EXPECT_TRUE(types_character(KMOD_NONE));
  EXPECT_TRUE(types_character(KMOD_LSHIFT));
  EXPECT_TRUE(types_character(KMOD_RALT));
  EXPECT_TRUE(types_character(KMOD_NUM | KMOD_CAPS));
  EXPECT_FALSE(types_character(KMOD_LCTRL));
  EXPECT_FALSE(types_character(KMOD_RCTRL | KMOD_SHIFT));
  EXPECT_FALSE(types_character(KMOD_LALT));
}

// Keypad Enter gives the same 13 as Return.
TEST(ControlKeyCodes, CoverTheKeysThatTypeControlCharactersOnly) {
  EXPECT_EQ(control_key_code(SDLK_ESCAPE), 27);
  EXPECT_EQ(control_key_code(SDLK_RETURN), 13);
  EXPECT_EQ(control_key_code(SDLK_KP_ENTER), 13);
  EXPECT_EQ(control_key_code(SDLK_BACKSPACE), 8);
  EXPECT_EQ(control_key_code(SDLK_TAB), 9);
  // Arrows, function keys, modifiers, letters, both minus keys and space all give no value from
  // control_key_code.
  for (const SDL_Keycode silent : {SDLK_LEFT, SDLK_F1, SDLK_LSHIFT, SDLK_a, SDLK_MINUS,
                                   SDLK_KP_MINUS, SDLK_SPACE}) {
    // SDL_GetKeyName names the key whose check failed.
    EXPECT_FALSE(control_key_code(silent).has_value()) << SDL_GetKeyName(silent);
  }
}

// button_state uses 1, 2 and 4 for left, right and middle, and the extra buttons add nothing, so
// left + middle + X1 gives 1 + 4 = 5.
TEST(ButtonAndShiftStates, UseTheSystemBits) {
  EXPECT_EQ(button_state(0), 0);
  EXPECT_EQ(button_state(SDL_BUTTON_LMASK), 1);
  EXPECT_EQ(button_state(SDL_BUTTON_RMASK), 2);
  EXPECT_EQ(button_state(SDL_BUTTON_MMASK), 4);
  EXPECT_EQ(button_state(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_X1MASK), 5);
  // shift_state gives 1, 2 and 4 for Shift, Ctrl and Alt on either side and ignores Num and Caps
  // Lock, so right Shift, left Ctrl and right Alt sum to 7.
  EXPECT_EQ(shift_state(KMOD_NONE), 0);
  EXPECT_EQ(shift_state(KMOD_LSHIFT), 1);
  EXPECT_EQ(shift_state(KMOD_RCTRL), 2);
  EXPECT_EQ(shift_state(KMOD_LALT), 4);
  EXPECT_EQ(shift_state(KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT | KMOD_NUM | KMOD_CAPS), 7);
}

using Raise = ClickTracker::Raise;

// `clicks` is the press's click count, and the expected Raise is checked after every single
// action, not only at the end of a case.
TEST(ClickTracker, RaisesClickOnReleaseAndDblClickOnTheSecondPress) {
  struct Action {
    bool press;
    bool over_box;
    int clicks;  // presses only
    Raise raised;
  };
  struct Case {
    const char* name;
    std::vector<Action> actions;
  };
  // A click is raised only when both the press and the release happen over the box. A press with
  // count 2 raises DblClick at once and its release then raises nothing. A press with count 3
  // behaves like a first press.
  const Case kCases[] = {
      {"click", {{true, true, 1, Raise::kNothing}, {false, true, 0, Raise::kClick}}},
      {"double-click: Click, then DblClick, then nothing on the last release",
       {{true, true, 1, Raise::kNothing},
        {false, true, 0, Raise::kClick},
        {true, true, 2, Raise::kDblClick},
        {false, true, 0, Raise::kNothing}}},
      {"third quick press starts a new click",
       {{true, true, 3, Raise::kNothing}, {false, true, 0, Raise::kClick}}},
      {"released outside the box", {{true, true, 1, Raise::kNothing}, {false, false, 0, Raise::kNothing}}},
      {"pressed outside, released over it",
       {{true, false, 1, Raise::kNothing}, {false, true, 0, Raise::kNothing}}},
      {"release without a press", {{false, true, 0, Raise::kNothing}}},
  };
  for (const Case& c : kCases) {
    // A fresh tracker for each case keeps one case's unmatched press from affecting the next.
    ClickTracker tracker;
    for (const Action& a : c.actions) {
      const Raise raised = a.press ? tracker.press(a.over_box, a.clicks) : tracker.release(a.over_box);
      EXPECT_EQ(raised, a.raised) << c.name;
    }
  }
}

}  // namespace
}  // namespace tessilon::sdl
