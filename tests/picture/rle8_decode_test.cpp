#include <gtest/gtest.h>

#include "frame_bmp.h"
#include "platform/picture/bmp_rle8.h"

namespace tessilon {
namespace {

using test::Bytes;

constexpr int kBottom = kFrameHeight - 1;

Picture read_stream(std::initializer_list<Bytes> parts) {
  return read_bmp(test::frame_bmp(test::concat(parts)));
}

TEST(Rle8Decode, FirstStoredLineIsTheBottomRow) {
  // Stored line 0 is entry 9, every other line entry 0, the top row entry 5.
  Bytes data = test::concat({test::solid_line(9), {0, 0}, test::black_lines(498)});
  data = test::concat({data, test::solid_line(5), {0, 1}});
  const Picture picture = read_bmp(test::frame_bmp(data));
  EXPECT_EQ(picture.at(0, kBottom), 9);
  EXPECT_EQ(picture.at(449, kBottom), 9);
  EXPECT_EQ(picture.at(0, kBottom - 1), 0);
  EXPECT_EQ(picture.at(0, 0), 5);
  EXPECT_EQ(picture.at(449, 0), 5);
}

TEST(Rle8Decode, OddAbsoluteRunSkipsItsPadByte) {
  // Absolute run of 3 with pad byte 0xEE, then an encoded run: if the pad
  // were read as a pixel, the line would be shifted and overlong.
  const Picture picture =
      read_stream({{0, 3, 11, 12, 13, 0xEE, 255, 20, 192, 21}, {0, 0}, test::black_lines(498),
                   test::solid_line(0), {0, 1}});
  EXPECT_EQ(picture.at(0, kBottom), 11);
  EXPECT_EQ(picture.at(1, kBottom), 12);
  EXPECT_EQ(picture.at(2, kBottom), 13);
  EXPECT_EQ(picture.at(3, kBottom), 20);
  EXPECT_EQ(picture.at(257, kBottom), 20);
  EXPECT_EQ(picture.at(258, kBottom), 21);
  EXPECT_EQ(picture.at(449, kBottom), 21);
}

TEST(Rle8Decode, DeltaMovesRightAndUpAndFillingTheSkipIsAccepted) {
  // A delta is legal; here it skips nothing that stays unwritten because it
  // moves within the first line to where the next run starts.
  const Picture picture =
      read_stream({{100, 3, 0, 2, 0, 0, 250, 4, 100, 5}, {0, 0}, test::black_lines(498),
                   test::solid_line(0), {0, 1}});
  EXPECT_EQ(picture.at(99, kBottom), 3);
  EXPECT_EQ(picture.at(100, kBottom), 4);
  EXPECT_EQ(picture.at(349, kBottom), 4);
  EXPECT_EQ(picture.at(350, kBottom), 5);
}

TEST(Rle8Decode, DeltaThatSkipsPixelsLeavesThemUnwritten) {
  // Delta of 5 right and 1 up from the end of the first line's first run.
  const Bytes data = test::concat({{100, 3, 0, 2, 5, 1}, {255, 0, 90, 0},
                                   {0, 0}, test::black_lines(497), test::solid_line(0), {0, 1}});
  try {
    read_bmp(test::frame_bmp(data));
    FAIL() << "skipped pixels accepted";
  } catch (const PictureError& error) {
    // The top-most skipped pixel is in stored line 1 (row 498), left of where
    // the delta landed: columns 0 ... 104 there were never written.
    EXPECT_NE(std::string(error.what()).find("row 498, column 0"), std::string::npos) << error.what();
  }
}

TEST(Rle8Decode, DeltaToTheVeryLastPixelPosition) {
  // Ending the bitmap right after a delta to the end of the last line still
  // needs every pixel written; a full picture written first, then a zero
  // delta, is fine.
  EXPECT_NO_THROW(read_stream({test::black_lines(499), test::solid_line(0), {0, 2, 0, 0}, {0, 1}}));
}

TEST(Rle8Decode, AbsoluteRunMayHoldEqualNeighboursAndZeros) {
  const Picture picture =
      read_stream({{0, 6, 7, 7, 7, 0, 0, 1}, {255, 2, 189, 2}, {0, 0}, test::black_lines(498),
                   test::solid_line(0), {0, 1}});
  const int expected[] = {7, 7, 7, 0, 0, 1, 2};
  for (int column = 0; column < 7; ++column) {
    EXPECT_EQ(picture.at(column, kBottom), expected[column]) << "column " << column;
  }
}

}  // namespace
}  // namespace tessilon
