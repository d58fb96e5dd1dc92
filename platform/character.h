// Character codes of typed characters in the system's single-byte code page
// (Windows-1252: Latin-1 plus the typographic characters in 0x80 … 0x9F).
#pragma once

#include <cstdint>

namespace tessilon {

// The character a code stands for; U+FFFD for a code that stands for none.
char16_t character_of(std::int16_t code);

// The code of a character, or -1 when the code page has no code for it.
std::int16_t code_of(char32_t character);

}  // namespace tessilon
