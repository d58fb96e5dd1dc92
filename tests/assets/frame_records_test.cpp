// The pictures built into the program are the asset files, each in its
// picture record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"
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
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    const Picture embedded = read_picture_record(frame_record(holder));
    const Picture& committed = committed_picture(holder);
    EXPECT_EQ(embedded.pixels, committed.pixels) << "Image" << holder;
    EXPECT_EQ(embedded.palette, committed.palette) << "Image" << holder;
  }
}

TEST(FrameRecords, NoRecordOutsideTheHolders) {
  EXPECT_TRUE(frame_record(0).empty());
  EXPECT_TRUE(frame_record(kFrameHolderCount + 1).empty());
  EXPECT_TRUE(frame_record(-1).empty());
}

}  // namespace
}  // namespace tessilon::test
