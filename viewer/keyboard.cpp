// The `KeyPress` handler of `Picture1`: typed characters become commands.
#include <array>

#include "platform/character.h"
#include "viewer/tessilon.h"

namespace tessilon {
namespace {

constexpr std::int16_t kEscape = 27;

struct CommandKey {
  char16_t character;
  std::int16_t command;  // left in `n` for the next tick
};

// Commands belong to typed characters, not to physical keys.
constexpr std::array<CommandKey, 6> kCommandKeys = {{
    {u'-', -1},  // run backwards
    {u'+', 3},   // run forwards
    {u',', 3},
    {u'/', -2},  // stop, or step back
    {u'*', 2},   // stop, or step forwards
    {u'.', 2},
}};

constexpr char16_t kSetSwitch = u' ';

}  // namespace

void Tessilon::Picture1_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == kEscape) ProgramEnd();
  for (const CommandKey& key : kCommandKeys) {
    if (character_of(KeyAscii) == key.character) n = StateValue::Int16(key.command);
  }
  if (character_of(KeyAscii) == kSetSwitch) SwitchFrameSet();
}

// `hl` goes 0, 1, 0, …: `updo` turns round at each end.
void Tessilon::SwitchFrameSet() {
  hl = hl + updo;
  if (hl > 0) updo = -1;
  if (hl < 1) updo = 1;
}

}  // namespace tessilon
