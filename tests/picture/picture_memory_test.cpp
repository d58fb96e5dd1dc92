// Pictures read into a PictureMemory own its block together: the memory's
// owner may go first, and every picture read keeps its own pixels, whether
// they lie in the block, past its room on the heap, or all on the heap where
// no block could be mapped.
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
  struct Case {
    const char* where;
    std::size_t asked;
    bool mapped;
    bool past_the_room;  // two pictures more than the block holds
  };
  const Case cases[] = {
      {"all in the block", 3 * kPictureBytes, true, false},
      {"some on the heap, past the block's room", kPictureBytes, true, true},
      // More than the address space: no block can be mapped.
      {"all on the heap, no block", std::size_t{1} << 62, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::optional<PictureMemory> memory(std::in_place, c.asked);
    const std::size_t room = memory->room();
    if (c.mapped) {
      EXPECT_GE(room, c.asked);
    } else {
      EXPECT_EQ(room, 0u);
    }
    // The room is rounded up, so how many pass it is counted from what it is.
    const std::size_t count = c.past_the_room ? room / kPictureBytes + 2 : 3;
    std::vector<std::uint8_t> entries;
    std::vector<PictureRef> kept;
    for (std::size_t i = 0; i < count; ++i) {
      entries.push_back(static_cast<std::uint8_t>(3 + 7 * i));
      kept.push_back(memory->read(solid_record(entries.back())));
    }
    memory.reset();
    for (std::size_t i = 0; i < count; ++i) {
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
