// The stored settings of the window `Tessilon` and its controls.
#pragma once

#include "assets/frame_records.h"
#include "platform/window_description.h"

namespace tessilon {

// 15 twips to a pixel: client 6810 x 7545 twips, box 6810 x 11520 twips.
inline constexpr WindowDescription kTessilonDescription{
    .caption = "MORVADEN Tessilon Lumbric     Use: SpaceBar +-*/,.mouse     ESC:Quit",
    .client_width = 454,
    .client_height = 503,
    .box_width = 454,
    .box_height = 768,
    .box_border = 2,
    .scale_width = 14.882756f,
    .scale_height = 29.84375f,
    .holder_count = kFrameHolderCount,
};

}  // namespace tessilon
