// The stored form of every committed frame picture, byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/assets/asset_files.h"
#include "tests/support/bmp_bytes.h"

namespace tessilon::test {
namespace {

// The palette rule, written out independently of the program's table.
std::vector<std::uint8_t> palette_by_rule() {
  std::vector<std::uint8_t> bgr0(1024, 0);
  auto put = [&](int entry, int r, int g, int b) {
    bgr0[4 * entry + 0] = static_cast<std::uint8_t>(b);
    bgr0[4 * entry + 1] = static_cast<std::uint8_t>(g);
    bgr0[4 * entry + 2] = static_cast<std::uint8_t>(r);
  };
  const int six[] = {26, 77, 128, 179, 230, 243};
  for (int i = 0; i < 6; ++i) {
    put(1 + i, six[i], 0, 0);
    put(7 + i, 0, six[i], 0);
    put(13 + i, 0, 0, six[i]);
    put(34 + i, six[i], six[i], six[i]);
  }
  for (int i = 0; i < 5; ++i) {
    put(19 + i, six[i], six[i], 0);
    put(24 + i, 0, six[i], six[i]);
    put(29 + i, six[i], 0, six[i]);
  }
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) put(40 + 36 * r + 6 * g + b, 51 * r, 51 * g, 51 * b);
  return bgr0;
}

class AssetFormat : public ::testing::TestWithParam<int> {};

TEST_P(AssetFormat, HeadersAreTheFrameForm) {
  const auto b = file_bytes(committed_asset(GetParam()));
  ASSERT_GT(b.size(), 1078u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), b.size());
  EXPECT_EQ(le16(b, 6), 0);
  EXPECT_EQ(le16(b, 8), 0);
  EXPECT_EQ(le32(b, 10), 1078u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(le32(b, 18), 450u);
  EXPECT_EQ(le32(b, 22), 500u);
  EXPECT_EQ(le16(b, 26), 1);
  EXPECT_EQ(le16(b, 28), 8);
  EXPECT_EQ(le32(b, 30), 1u);
  EXPECT_EQ(le32(b, 34), b.size() - 1078);
  EXPECT_EQ(le32(b, 38), 0u);
  EXPECT_EQ(le32(b, 42), 0u);
  EXPECT_EQ(le32(b, 46), 256u);
  EXPECT_EQ(le32(b, 50), 0u);
  // Run-length encoding keeps each picture far below its 226,078 raw bytes.
  EXPECT_LT(b.size(), 80000u);
}

TEST_P(AssetFormat, PaletteFollowsTheRule) {
  const auto b = file_bytes(committed_asset(GetParam()));
  static const std::vector<std::uint8_t> rule = palette_by_rule();
  ASSERT_GE(b.size(), 1078u);
  EXPECT_TRUE(std::equal(rule.begin(), rule.end(), b.begin() + 54));
}

// Walks the RLE8 stream by its rules: every line 450 pixels, no run across a
// line's end, no delta, end of line after all lines but the last and end of
// bitmap as the file's last two bytes.
TEST_P(AssetFormat, StreamWritesEveryPixelLineByLine) {
  const auto b = file_bytes(committed_asset(GetParam()));
  std::size_t at = 1078;
  int line = 0;
  int column = 0;
  int ends_of_line = 0;
  bool ended = false;
  for (const Rle8Unit& unit : rle8_units(b, at)) {
    at = unit.offset + unit.size;
    switch (unit.kind) {
      case Rle8Unit::Kind::kEncoded:
        column += unit.pixels;
        ASSERT_LE(column, 450) << "encoded run crosses the end of line " << line;
        break;
      case Rle8Unit::Kind::kEndOfLine:
        ASSERT_EQ(column, 450) << "short line " << line;
        ASSERT_LT(line, 499);
        ++ends_of_line;
        ++line;
        column = 0;
        break;
      case Rle8Unit::Kind::kEndOfBitmap:
        ended = true;
        break;
      case Rle8Unit::Kind::kDelta:
        FAIL() << "delta in the stream";
      case Rle8Unit::Kind::kAbsolute:
        ASSERT_LE(at, b.size());
        column += unit.pixels;
        ASSERT_LE(column, 450) << "absolute run crosses the end of line " << line;
        break;
    }
    if (ended) break;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(at, b.size()) << "end of bitmap is not the last two bytes";
  EXPECT_EQ(ends_of_line, 499);
  EXPECT_EQ(line, 499);
  EXPECT_EQ(column, 450) << "end of bitmap before the last line is full";
}

std::string holder_param_name(const ::testing::TestParamInfo<int>& holder) {
  return holder_name(holder.param);
}

INSTANTIATE_TEST_SUITE_P(AllHolders, AssetFormat, ::testing::Range(1, kFrameHolderCount + 1), holder_param_name);

}  // namespace
}  // namespace tessilon::test
