// The 36 frame pictures as they must appear on the screen, and which of them
// a screenshot shows.
#pragma once

#include <optional>
#include <vector>

#include "assets/frame_numbering.h"
#include "tests/e2e/screen_image.h"

namespace tessilon::e2e {

// A frame by its holder and its place in the animation (assets/frame_numbering.h).
struct FrameOnShow {
  int holder = 0;
  int set = 0;
  int position = 0;
  bool operator==(const FrameOnShow&) const = default;
};

FrameOnShow frame_of_holder(int holder);

class FrameCatalogue {
 public:
  // Decodes the pictures built into the program.
  FrameCatalogue();

  // The frame whose every pixel matches the screenshot's 450 x 500 pixels at
  // (left, top); nullopt when none matches exactly.
  std::optional<FrameOnShow> identify(const ScreenImage& image, int left = 2, int top = 2) const;

 private:
  std::vector<std::vector<Rgb>> colours_;  // per holder - 1, rows top-down
};

}  // namespace tessilon::e2e
