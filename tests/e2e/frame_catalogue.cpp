/*
 * Decodes every built-in frame record once into rows of plain colours, then matches regions of a
 * screenshot against them pixel for pixel. The constructor fills colours_ in holder order, so
 * entry i belongs to holder i + 1. identify checks one given place against each entry in turn.
 * locate scans every place in the screenshot and filters candidates with a grid of probe pixels
 * before running the same exact comparison. Both return the first match they find, so where two
 * frames are identical the lower holder wins.
 */
#include "tests/e2e/frame_catalogue.h"

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"

namespace tessilon::e2e {

// Set and position are looked up by holder, and the holder is passed through unchanged.
FrameOnShow frame_of_holder(int holder) {
  return FrameOnShow{holder, set_of(holder), position_of(holder)};
}

FrameCatalogue::FrameCatalogue() {
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    const Picture picture = read_picture_record(frame_record(holder));
    std::vector<Rgb> colours;
    colours.reserve(picture.pixels.size());
    // Turning palette indices into colours here lets matches compare colours directly, with no
    // palette lookup per comparison.
    for (const std::uint8_t index : picture.pixels) colours.push_back(picture.palette[index]);
    colours_.push_back(std::move(colours));
  }
}

// Returns at the first pixel that differs, and relies on the caller having checked that the whole
// frame fits inside the image at `at`.
bool FrameCatalogue::matches(std::size_t index, const ScreenImage& image, PicturePlace at) const {
  const std::vector<Rgb>& frame = colours_[index];
  for (int row = 0; row < kFrameHeight; ++row) {
    // Each screenshot row is read through one pointer from its first pixel, so a row's pixels must
    // be stored contiguously.
    const Rgb* shown = &image.at(at.left, at.top + row);
    const Rgb* wanted = &frame[static_cast<std::size_t>(row) * kFrameWidth];
    for (int column = 0; column < kFrameWidth; ++column) {
      if (!(shown[column] == wanted[column])) return false;
    }
  }
  return true;
}

std::optional<FrameOnShow> FrameCatalogue::identify(const ScreenImage& image,
                                                    PicturePlace at) const {
  // With the default place (2, 2), the image must be at least kFrameWidth + 2 pixels wide and
  // kFrameHeight + 2 pixels high, or nothing is compared.
  if (at.left < 0 || at.top < 0 || image.width < at.left + kFrameWidth ||
      image.height < at.top + kFrameHeight) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    // Index i holds holder i + 1, as the constructor filled it.
    if (matches(i, image, at)) return frame_of_holder(static_cast<int>(i) + 1);
  }
  return std::nullopt;
}

std::optional<PicturePlace> FrameCatalogue::locate(const ScreenImage& image) const {
  // A few pixels spread over the frame rule out almost every place before
  // the whole frame is compared.
  constexpr int kProbes = 5;
  for (int top = 0; top + kFrameHeight <= image.height; ++top) {
    for (int left = 0; left + kFrameWidth <= image.width; ++left) {
      for (std::size_t i = 0; i < colours_.size(); ++i) {
        const std::vector<Rgb>& frame = colours_[i];
        bool likely = true;
        for (int p = 0; p < kProbes * kProbes && likely; ++p) {
          // The probes lie on a 5 x 5 grid that includes the frame's corners: p = 7 gives column 2
          // and row 1, so x = (kFrameWidth - 1) * 2 / 4 and y = (kFrameHeight - 1) / 4.
          const int x = (kFrameWidth - 1) * (p % kProbes) / (kProbes - 1);
          const int y = (kFrameHeight - 1) * (p / kProbes) / (kProbes - 1);
          const Rgb& wanted = frame[static_cast<std::size_t>(y) * kFrameWidth + x];
          likely = image.at(left + x, top + y) == wanted;
        }
        // Only a place that passes all 25 probes gets the full comparison, and the first hit in
        // top-then-left order is returned.
        if (likely && matches(i, image, {left, top})) return PicturePlace{left, top};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tessilon::e2e
