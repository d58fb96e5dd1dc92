// The window `Tessilon`: the viewer's whole state and its handlers.
//
// It owns the twelve state fields and the frame table. Its `Activate` handler
// fills the table, assigns the initial state and runs the tick loop for good;
// the input handlers run only inside the loop's event processing calls and
// only store into fields that the next tick reads.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "viewer/state_value.h"

namespace tessilon {

class Tessilon final : public WindowEvents {
 public:
  explicit Tessilon(Platform& platform);
  Tessilon(const Tessilon&) = delete;
  Tessilon& operator=(const Tessilon&) = delete;

  // Start-up, then the tick loop. Never returns: the program ends inside one
  // of its event processing calls.
  [[noreturn]] void Activate() override;

  void Picture1_Click() override;
  void Picture1_DblClick() override;
  void Picture1_KeyPress(std::int16_t& KeyAscii) override;
  void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float& X, float& Y) override;

  // The state fields, public as the window offers them. In the program only
  // the window itself writes them (start-up, the tick loop and its handlers);
  // tests read them, and set some directly to reach a state, e.g. one the
  // handlers never make.
  StateValue k;     // pause count
  StateValue l;     // frame position, 0 … 17
  StateValue m;     // reverse-run flag
  StateValue mm;    // forward-run flag
  StateValue n;     // command code and run state
  StateValue m1;    // `m` saved while mouse-step mode is on
  StateValue mm1;   // `mm` saved while mouse-step mode is on
  StateValue n1;    // `n` saved while mouse-step mode is on
  StateValue nm;    // mouse-step mode
  StateValue yyy;   // last mouse Y seen in mouse-step mode
  StateValue hl;    // frame set, 0 or 1
  StateValue updo;  // what the next set switch adds to `hl`

  static constexpr int kFrameCount = 36;
  const std::array<PictureRef, kFrameCount>& frame_table() const { return frames; }

 private:
  void FillFrameTable();
  void AssignInitialState();
  [[noreturn]] void TickLoop();
  void ApplyCommandRules();
  void ShowFrame();
  void ShowPicture(Control picture1, const PictureRef& picture);
  void FrameDelay();
  void SwitchFrameSet();
  [[noreturn]] void ProgramEnd();

  Platform& platform_;
  std::array<PictureRef, kFrameCount> frames;
};

}  // namespace tessilon
