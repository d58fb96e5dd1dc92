// The pictures built into the program are the asset files, each in its
// picture record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"
#include "tests/assets/asset_files.h"

namespace tessilon::test {
namespace {

std::filesystem::path embedded_source(int holder) {
  return std::filesystem::path(TESSILON_EMBEDDED_ASSETS) / ("Image" + std::to_string(holder) + ".bmp");
}

TEST(FrameRecords, EachHolderCarriesItsFileInARecord) {
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    SCOPED_TRACE("Image" + std::to_string(holder));
    const auto record = frame_record(holder);
    const auto file = file_bytes(embedded_source(holder));
    ASSERT_EQ(record.size(), file.size() + 8);
    EXPECT_EQ(record[0], 'l');
    EXPECT_EQ(record[1], 't');
    EXPECT_EQ(record[2], 0);
    EXPECT_EQ(record[3], 0);
    const std::uint32_t size = record[4] | (record[5] << 8) | (record[6] << 16) |
                               (static_cast<std::uint32_t>(record[7]) << 24);
    EXPECT_EQ(size, file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), record.begin() + 8));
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
