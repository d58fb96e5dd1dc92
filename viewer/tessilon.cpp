#include "viewer/tessilon.h"

#include <cstdlib>

#include "platform/control_names.h"
#include "viewer/result_check.h"

namespace tessilon {

Tessilon::Tessilon(Platform& platform) : platform_(platform) { platform_.bind(*this); }

// The display box's picture; a failure is a run-time error.
void Tessilon::ShowPicture(Control picture1, const PictureRef& picture) {
  CheckResult(platform_, platform_.show_picture(picture1, picture), kDisplayBoxName, "showing a picture");
}

// The viewer's one way out: the window's own operation, then the immediate end.
void Tessilon::ProgramEnd() {
  CheckResult(platform_, platform_.hide_window(), kWindowName, "hiding the window");
  platform_.end_now();
  std::abort();  // end_now() does not come back
}

}  // namespace tessilon
