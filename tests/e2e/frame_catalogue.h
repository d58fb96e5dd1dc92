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

// Where a frame's top-left pixel lies in a screenshot: in the program's own
// X window, at the box's inner corner.
struct PicturePlace {
  int left = 2;
  int top = 2;
  bool operator==(const PicturePlace&) const = default;
};

class FrameCatalogue {
 public:
  // Decodes the pictures built into the program.
  FrameCatalogue();

  // The frame whose every pixel matches the screenshot's 450 x 500 pixels at
  // (left, top); nullopt when none matches exactly.
  std::optional<FrameOnShow> identify(const ScreenImage& image, PicturePlace at = {}) const;
  // Where in the screenshot a whole frame lies (e.g. the program's window
  // inside a compositor's output, at a place the compositor chose); nullopt
  // when none does anywhere.
  std::optional<PicturePlace> locate(const ScreenImage& image) const;

 private:
  bool matches(std::size_t index, const ScreenImage& image, PicturePlace at) const;

  std::vector<std::vector<Rgb>> colours_;  // per holder - 1, rows top-down
};

}  // namespace tessilon::e2e
