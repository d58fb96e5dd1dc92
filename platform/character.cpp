/*
 * Converts between single-byte codes and characters: codes below 0x80 and from 0xA0 to 0xFF stand
 * for the character of the same number, while 0x80 to 0x9F go through a 32-slot table whose
 * unassigned slots hold U+FFFD. For every assigned code, code_of gives back the code that
 * character_of was given.
 */
#include "platform/character.h"

#include <array>

namespace tessilon {
namespace {

// Also marks the table's unassigned slots.
constexpr char16_t kNone = u'\uFFFD';

// 0x80 … 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', kNone,    u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', kNone,    u'\u017D', kNone,
    kNone,    u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', kNone,    u'\u017E', u'\u0178',
};

}  // namespace

char16_t character_of(std::int16_t code) {
  if (code < 0 || code > 0xFF) return kNone;
  if (code >= 0x80 && code <= 0x9F) return kHighControls[static_cast<std::size_t>(code - 0x80)];
  return static_cast<char16_t>(code);
}

std::int16_t code_of(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<std::int16_t>(character);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // Unassigned slots are skipped, so U+FFFD itself gets -1. For example, U+20AC matches slot 0
    // and gives 0x80.
    if (kHighControls[i] != kNone && kHighControls[i] == character) {
      return static_cast<std::int16_t>(0x80 + i);
    }
  }
  return -1;
}

}  // namespace tessilon
