// Pictures read into a PictureMemory own its block together: the memory's
// owner may go first, and every picture read keeps its own pixels, whether
// they lie in the block or, past its room, on the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame_bmp.h"
#include "platform/picture/bmp_rle8.h"
#include "platform/picture/picture_memory.h"

namespace tessilon {
namespace {

constexpr std::size_t kPictureBytes = std::size_t{kFrameWidth} * kFrameHeight;

test::Bytes solid_record(std::uint8_t entry) {
  return make_picture_record(test::frame_bmp(test::solid_stream(entry)));
}

bool every_pixel_is(const Picture& picture, std::uint8_t entry) {
  return picture.pixels.size() == kPictureBytes &&
         std::all_of(picture.pixels.begin(), picture.pixels.end(),
                     [entry](std::uint8_t pixel) { return pixel == entry; });
}

TEST(PictureMemory, PicturesKeepTheirPixelsAfterTheMemoryGoes) {
  const std::vector<std::uint8_t> entries = {3, 77, 250};
  // Room for all of them, for one (the rest on the heap), and for a few bytes.
  for (const std::size_t room : {entries.size() * kPictureBytes, kPictureBytes, std::size_t{16}}) {
    SCOPED_TRACE(room);
    std::vector<PictureRef> kept;
    std::optional<PictureMemory> memory(std::in_place, room);
    for (const std::uint8_t entry : entries) kept.push_back(memory->read(solid_record(entry)));
    memory.reset();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_TRUE(every_pixel_is(*kept[i], entries[i])) << "picture " << i;
    }
  }
}

TEST(PictureMemory, APictureOutlivesTheOthersReadWithIt) {
  PictureRef last;
  {
    PictureMemory memory(2 * kPictureBytes);
    const PictureRef first = memory.read(solid_record(5));
    last = memory.read(solid_record(9));
  }
  EXPECT_TRUE(every_pixel_is(*last, 9));
}

TEST(PictureMemory, ADamagedRecordThrowsAndSpoilsNoOtherPicture) {
  PictureMemory memory(2 * kPictureBytes);
  const PictureRef before = memory.read(solid_record(4));
  // Fails while decoding, with part of its pixels written.
  const test::Bytes unfinished = make_picture_record(test::frame_bmp(test::black_lines(3)));
  EXPECT_THROW(memory.read(unfinished), PictureError);
  const PictureRef after = memory.read(solid_record(8));
  EXPECT_TRUE(every_pixel_is(*before, 4));
  EXPECT_TRUE(every_pixel_is(*after, 8));
}

}  // namespace
}  // namespace tessilon
