// How the 36 frame pictures are numbered: holder ImageN (N in 1 … 36) shows
// frame set 0 (Image18 … Image1) or frame set 1 (Image36 … Image19) at
// position 0 … 17. One place for the tools and the tests; the viewer keeps
// its own frame table. Holder names are the platform's (control_names.h).
#pragma once

#include <string>

#include "platform/control_names.h"

namespace tessilon {

inline constexpr int kFrameHolderCount = 36;
inline constexpr int kFramesPerSet = 18;

constexpr int holder_of(int set, int position) { return kFramesPerSet * (set + 1) - position; }
constexpr int set_of(int holder) { return holder > kFramesPerSet ? 1 : 0; }
constexpr int position_of(int holder) { return holder_of(set_of(holder), 0) - holder; }

inline std::string picture_file_name(int holder) { return holder_name(holder) + ".bmp"; }

}  // namespace tessilon
