// The pictures built into the program are the asset files, each in its
// picture record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"
#include "platform/picture/picture_memory.h"
#include "tests/assets/asset_files.h"

namespace tessilon::test {
namespace {

std::filesystem::path embedded_source(int holder) {
  return std::filesystem::path(TESSILON_EMBEDDED_ASSETS) / picture_file_name(holder);
}

TEST(FrameRecords, EachHolderCarriesItsFileInARecord) {
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    SCOPED_TRACE(holder_name(holder));
    const auto record = frame_record(holder);
    // The record's layout itself is checked with the picture tests.
    const auto expected = make_picture_record(file_bytes(embedded_source(holder)));
    ASSERT_EQ(record.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), record.begin()));
  }
}

TEST(FrameRecords, RecordsDecodeToTheCommittedPictures) {
  if (std::filesystem::path(TESSILON_EMBEDDED_ASSETS) != std::filesystem::path(TESSILON_SOURCE_ASSETS))
    GTEST_SKIP() << "built from another asset folder";
  // All read into one block before any is compared, as the program keeps
  // them: a picture written over by a later one shows here.
  PictureMemory memory(static_cast<std::size_t>(kFrameHolderCount) * kFrameWidth * kFrameHeight);
  std::vector<PictureRef> embedded;
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    embedded.push_back(memory.read(frame_record(holder)));
  }
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    const Picture& read = *embedded[static_cast<std::size_t>(holder - 1)];
    const Picture& committed = committed_picture(holder);
    EXPECT_EQ(read.pixels, committed.pixels) << "Image" << holder;
    EXPECT_EQ(read.palette, committed.palette) << "Image" << holder;
  }
}

TEST(FrameRecords, NoRecordOutsideTheHolders) {
  EXPECT_TRUE(frame_record(0).empty());
  EXPECT_TRUE(frame_record(kFrameHolderCount + 1).empty());
  EXPECT_TRUE(frame_record(-1).empty());
}

}  // namespace
}  // namespace tessilon::test
