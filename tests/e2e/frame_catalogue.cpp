#include "tests/e2e/frame_catalogue.h"

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"

namespace tessilon::e2e {

FrameOnShow frame_of_holder(int holder) {
  return FrameOnShow{holder, set_of(holder), position_of(holder)};
}

FrameCatalogue::FrameCatalogue() {
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    const Picture picture = read_picture_record(frame_record(holder));
    std::vector<Rgb> colours;
    colours.reserve(picture.pixels.size());
    for (const std::uint8_t index : picture.pixels) colours.push_back(picture.palette[index]);
    colours_.push_back(std::move(colours));
  }
}

std::optional<FrameOnShow> FrameCatalogue::identify(const ScreenImage& image, int left,
                                                    int top) const {
  if (image.width < left + kFrameWidth || image.height < top + kFrameHeight) return std::nullopt;
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    const std::vector<Rgb>& frame = colours_[i];
    bool same = true;
    for (int row = 0; row < kFrameHeight && same; ++row) {
      const Rgb* shown = &image.at(left, top + row);
      const Rgb* wanted = &frame[static_cast<std::size_t>(row) * kFrameWidth];
      for (int column = 0; column < kFrameWidth; ++column) {
        if (!(shown[column] == wanted[column])) {
          same = false;
          break;
        }
      }
    }
    if (same) return frame_of_holder(static_cast<int>(i) + 1);
  }
  return std::nullopt;
}

}  // namespace tessilon::e2e
