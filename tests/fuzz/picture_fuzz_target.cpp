// One input for the picture reader. An input that starts with the record mark
// is read as a picture record; any other input is a bare RLE8 pixel stream.
// Whatever decodes must be a whole frame that survives writing and reading
// back unchanged; a refusal must be a PictureError. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/picture/bmp_rle8.h"
#include "platform/picture/picture.h"
#include "platform/picture/rle8.h"

namespace {

using tessilon::Picture;

constexpr std::size_t kFramePixels =
    static_cast<std::size_t>(tessilon::kFrameWidth) * tessilon::kFrameHeight;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "picture fuzz: %s\n", what);
  std::abort();
}

void check_round_trip(const Picture& picture) {
  require(picture.width == tessilon::kFrameWidth && picture.height == tessilon::kFrameHeight,
          "decoded picture is not frame-sized");
  require(picture.pixels.size() == kFramePixels, "decoded picture has the wrong pixel count");
  const std::vector<std::uint8_t> bmp = tessilon::write_bmp(picture);
  const Picture again = tessilon::read_bmp(bmp);
  require(again.pixels == picture.pixels, "pixels changed by writing and reading back");
  require(again.palette == picture.palette, "palette changed by writing and reading back");
}

bool is_record(std::span<const std::uint8_t> input) {
  return input.size() >= 4 && input[0] == 'l' && input[1] == 't' && input[2] == 0 && input[3] == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  try {
    if (is_record(input)) {
      const Picture picture = tessilon::read_picture_record(input);
      // A record that reads is exactly the mark, the size and the file.
      require(tessilon::make_picture_record(input.subspan(8)) ==
                  std::vector<std::uint8_t>(input.begin(), input.end()),
              "accepted record is not the record of its own BMP file");
      check_round_trip(picture);
    } else {
      Picture picture;
      picture.width = tessilon::kFrameWidth;
      picture.height = tessilon::kFrameHeight;
      tessilon::rle8::decode(input, picture.pixels);
      check_round_trip(picture);
    }
  } catch (const tessilon::PictureError&) {
    // A refused input is the expected outcome for almost every one.
  }
  return 0;
}
