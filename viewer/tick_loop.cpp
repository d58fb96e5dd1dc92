// The tick loop: command rules, show, pause; for ever.
#include <string>

#include "viewer/frame_delay.h"
#include "platform/control_names.h"
#include "viewer/tessilon.h"

namespace tessilon {

void Tessilon::TickLoop() {
  for (;;) {
    ApplyCommandRules();
    ShowFrame();
    FrameDelay();
  }
}

// Six separate tests, each seeing what the ones before it stored. A flag that
// is set turns a step command (-2, 2) into a hold.
void Tessilon::ApplyCommandRules() {
  if (n == -1) {  // run backwards
    l = (l + 17) % 18;
    mm = 0;
    m = 1;
    n = 1;
  }
  if (n == 3) {  // run forwards
    l = (l + 1) % 18;
    m = 0;
    mm = 1;
    n = 1;
  }
  if (n == -2) {  // stop, or step back
    l = (l + 17 + m + mm) % 18;
    mm = 0;
    m = 0;
    n = 0;
  }
  if (n == 2) {  // stop, or step forwards
    l = (l + 1 - m - mm) % 18;
    mm = 0;
    m = 0;
    n = 0;
  }
  if (n != 0 && m == 0) {
    l = (l + n) % 18;
  }
  if (m == 1) {
    l = (l + 17) % 18;
  }
}

void Tessilon::ShowFrame() {
  const Control picture1 = platform_.control(kDisplayBoxName);
  const std::int32_t index = (l + hl * 18).ToInt32();
  if (index < 0 || index >= kFrameCount) {
    platform_.raise_error({ErrorNumber::kIndexOutOfRange, std::string(kWindowName),
                           "frame index out of range (" + std::to_string(index) + ")"});
  }
  ShowPicture(picture1, frames[static_cast<std::size_t>(index)]);
}

// No timer: the pace is the count alone, then one pass over pending events.
void Tessilon::FrameDelay() {
  CountTo(k);
  platform_.process_events();
}

}  // namespace tessilon
