// The 36 frame pictures built into the program, each as a picture record.
#pragma once

#include <cstdint>
#include <span>

#include "assets/frame_numbering.h"

namespace tessilon {

// The picture record of holder `ImageN`, N in 1 … kFrameHolderCount.
std::span<const std::uint8_t> frame_record(int holder);

}  // namespace tessilon
