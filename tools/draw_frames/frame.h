// One frame of the mechanism: frame set 0 or 1, frame position 0 … 17.
#pragma once

#include "platform/picture/picture.h"
#include "tools/draw_frames/motion.h"

namespace tessilon::art {

// Shapes that take a while to derive and serve every frame.
struct Cams {
  CamProfile red;   // high lift, drives the lever in frame set 0
  CamProfile blue;  // low lift, egg-shaped, drives it in frame set 1
};

Cams make_cams(const Layout& layout);

Picture draw_frame(const Layout& layout, const Cams& cams, int set, int position);

}  // namespace tessilon::art
