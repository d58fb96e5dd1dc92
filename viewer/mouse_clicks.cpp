// The `Click` and `DblClick` handlers of `Picture1`.
#include "viewer/tessilon.h"

namespace tessilon {

// Mouse-step mode interrupts a run only while it lasts: turning it on saves
// the run state, turning it off puts it back. The frame position is kept.
void Tessilon::Picture1_Click() {
  if (nm == 0) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = (nm + 1) % 2;
  if (nm == 0) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void Tessilon::Picture1_DblClick() { ProgramEnd(); }

}  // namespace tessilon
