/*
 * Round-trips pictures through write_bmp and read_bmp, and checks the writer's output byte for
 * byte where the form is fixed. A parameterised suite builds a 500-row picture from one tricky
 * row, rotated by a different amount in each row. It compares the pixels read back, then uses
 * shape_of to tally the written RLE8 units and bound their form. Other tests pin the exact stream
 * of an all-black picture, every header field, the palette's byte order, the refusal of wrongly
 * sized pictures and the eight-byte picture record wrapper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame_bmp.h"
#include "platform/picture/bmp_rle8.h"
#include "tests/support/bmp_bytes.h"

namespace tessilon {
namespace {

using test::Bytes;
using Row = std::vector<std::uint8_t>;

constexpr std::size_t kWidth = kFrameWidth;

// What a pixel stream holds, unit by unit.
struct StreamShape {
  int end_of_lines = 0;
  int end_of_bitmaps = 0;
  int deltas = 0;
  int longest_encoded = 0;
  std::vector<int> absolute_lengths;
  // Byte offset in the file of the last end of bitmap seen; it stays 0 if there is none.
  std::size_t end_of_bitmap_offset = 0;
};

StreamShape shape_of(const Bytes& bmp) {
  using Kind = test::Rle8Unit::Kind;
  StreamShape shape;
  // Units are read from kPixelDataOffset onward, so header and palette bytes are not taken as
  // runs.
  for (const test::Rle8Unit& unit : test::rle8_units(bmp, test::kPixelDataOffset)) {
    switch (unit.kind) {
      case Kind::kEncoded:
        shape.longest_encoded = std::max(shape.longest_encoded, unit.pixels);
        break;
      case Kind::kEndOfLine:
        ++shape.end_of_lines;
        break;
      case Kind::kEndOfBitmap:
        ++shape.end_of_bitmaps;
        shape.end_of_bitmap_offset = unit.offset;
        break;
      case Kind::kDelta:
        ++shape.deltas;
        break;
      case Kind::kAbsolute:
        shape.absolute_lengths.push_back(unit.pixels);
        break;
    }
  }
  return shape;
}

// Starts from a black frame picture so that dimensions and palette are set, then copies row r to
// pixels from r * kWidth onward. Each row returned must hold kWidth entries.
Picture picture_of_rows(const std::function<Row(int)>& row_at) {
  Picture picture = test::filled_picture(0);
  for (int r = 0; r < kFrameHeight; ++r) {
    const Row row = row_at(r);
    std::copy(row.begin(), row.end(), picture.pixels.begin() + static_cast<std::ptrdiff_t>(r * kWidth));
  }
  return picture;
}

struct TrickyRow {
  std::string name;
  Row row;
};

// Appends each (length, entry) run in order, then pads or cuts to kWidth with 0. For example,
// {{255, 12}, {1, 13}} gives 255 pixels of 12, one of 13 and 194 of 0.
Row row_of(std::initializer_list<std::pair<std::size_t, std::uint8_t>> runs) {
  Row row;
  for (const auto& [length, entry] : runs) row.insert(row.end(), length, entry);
  row.resize(kWidth, 0);
  return row;
}

// No pixel equals its right-hand neighbour, starting at entry `from`.
Row distinct(std::size_t length, int from) {
  Row row;
  // Entries count up from from, modulo 256, so neighbours always differ, including 255 followed by
  // 0. Past 256 entries the values repeat, but never side by side.
  for (std::size_t i = 0; i < length; ++i) row.push_back(static_cast<std::uint8_t>((from + static_cast<int>(i)) % 256));
  return row;
}

Row concat_rows(Row head, const Row& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Starting at entry 1 keeps a stretch of up to 255 entries free of 0, so it never merges with the
// zero padding after it.
Row with_distinct_stretch(std::size_t length) {
  Row row = distinct(length, 1);
  row.resize(kWidth, 0);
  return row;
}

std::vector<TrickyRow> tricky_rows() {
  Row alternating;
  for (std::size_t i = 0; i < kWidth; ++i) alternating.push_back(i % 2 == 0 ? 7 : 220);
  // Entries 50 to 69, with entries 9, 10 and 11 set to 99 and padding of 3.
  Row three_equal = distinct(20, 50);
  three_equal[9] = three_equal[10] = three_equal[11] = 99;
  three_equal.resize(kWidth, 3);
  // Entry 10 takes entry 11's value (71), making one equal pair inside 21 distinct entries.
  Row pair_inside = distinct(21, 60);
  pair_inside[10] = pair_inside[11];
  pair_inside.resize(kWidth, 4);
  // 256 equal pixels need two encoded runs because a count byte holds at most 255; 195 + 255 makes
  // the longer run end exactly at column 450.
  return {
      {"all_black", Row(kWidth, 0)},
      {"all_white", Row(kWidth, 255)},
      {"alternating", alternating},
      {"run_of_255", row_of({{255, 12}, {1, 13}})},
      {"run_of_256", row_of({{256, 12}, {1, 13}})},
      {"run_of_255_at_line_end", row_of({{195, 1}, {255, 2}})},
      {"three_equal_neighbours", three_equal},
      {"pair_inside_distinct", pair_inside},
      {"distinct_1", with_distinct_stretch(1)},
      {"distinct_2", with_distinct_stretch(2)},
      {"distinct_3", with_distinct_stretch(3)},
      {"distinct_5", with_distinct_stretch(5)},
      {"distinct_7", with_distinct_stretch(7)},
      {"distinct_253", with_distinct_stretch(253)},
      {"distinct_255", with_distinct_stretch(255)},
      {"distinct_257", with_distinct_stretch(257)},
      {"distinct_whole_line", distinct(kWidth, 0)},
      {"distinct_449_then_one", concat_rows(distinct(449, 0), Row{5})},
  };
}

void PrintTo(const TrickyRow& tricky, std::ostream* out) { *out << tricky.name; }

class WriteThenRead : public testing::TestWithParam<TrickyRow> {};

TEST_P(WriteThenRead, GivesThePixelsBack) {
  const Row& tricky = GetParam().row;
  ASSERT_EQ(tricky.size(), kWidth);
  // Every row holds the tricky row, shifted so that its stretches meet the
  // line ends at many places.
  const Picture picture = picture_of_rows([&](int r) {
    Row row = tricky;
    // Row r begins at entry r % 450 of the tricky row, so rows 450 to 499 repeat the shifts of
    // rows 0 to 49.
    std::rotate(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(r % kFrameWidth), row.end());
    return row;
  });
  const Bytes bmp = write_bmp(picture);
  const Picture back = read_bmp(bmp);
  EXPECT_EQ(back.width, kFrameWidth);
  EXPECT_EQ(back.height, kFrameHeight);
  EXPECT_EQ(back.palette, picture.palette);
  ASSERT_EQ(back.pixels.size(), picture.pixels.size());
  // std::mismatch yields the first differing pixel, so a failure reports one index rather than the
  // whole vector.
  const auto mismatch = std::mismatch(back.pixels.begin(), back.pixels.end(), picture.pixels.begin());
  EXPECT_TRUE(mismatch.first == back.pixels.end())
      << "first difference at pixel " << (mismatch.first - back.pixels.begin());

  const StreamShape shape = shape_of(bmp);
  // Every line but the last ends with end of line. The last is closed by end of bitmap, which must
  // be the file's final two bytes.
  EXPECT_EQ(shape.end_of_lines, kFrameHeight - 1);
  EXPECT_EQ(shape.end_of_bitmaps, 1);
  EXPECT_EQ(shape.end_of_bitmap_offset, bmp.size() - 2);
  EXPECT_EQ(shape.deltas, 0);
  EXPECT_LE(shape.longest_encoded, 255);
  for (const int length : shape.absolute_lengths) {
    // Absolute runs must hold at least 3 pixels, and an odd length is allowed only when it is
    // exactly 3.
    EXPECT_GE(length, 3);
    EXPECT_TRUE(length % 2 == 0 || length == 3) << "odd absolute run of " << length;
  }
}

INSTANTIATE_TEST_SUITE_P(TrickyRows, WriteThenRead, testing::ValuesIn(tricky_rows()),
                         [](const auto& test_info) { return test_info.param.name; });

TEST(WriteBmp, AllBlackPictureIsTwoRunsPerLine) {
  const Bytes bmp = write_bmp(test::filled_picture(0));
  Bytes expected_stream;
  for (int line = 0; line < kFrameHeight; ++line) {
    // Only the 500th line ends with {0, 1}, so the file is 1078 + 500 * 6 = 4078 bytes.
    const std::uint8_t last = line + 1 < kFrameHeight ? 0 : 1;
    expected_stream.insert(expected_stream.end(), {255, 0, 195, 0, 0, last});
  }
  ASSERT_EQ(bmp.size(), test::kPixelDataOffset + expected_stream.size());
  EXPECT_TRUE(std::equal(expected_stream.begin(), expected_stream.end(),
                         bmp.begin() + static_cast<std::ptrdiff_t>(test::kPixelDataOffset)));
}

TEST(WriteBmp, HeadersAreInTheFrameForm) {
  // Row r holds entries r, r + 1, and so on modulo 256, so no two neighbours match.
  const Bytes bmp = write_bmp(picture_of_rows([](int r) { return distinct(kWidth, r); }));
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  struct Field {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
  };
  const auto size = static_cast<std::uint32_t>(bmp.size());
  const Field fields[] = {
      {"bfSize", 2, size},          {"bfReserved", 6, 0},
      {"bfOffBits", 10, 1078},      {"biSize", 14, 40},
      {"biWidth", 18, 450},         {"biHeight", 22, 500},
      {"biCompression", 30, 1},     {"biSizeImage", 34, size - 1078},
      {"biXPelsPerMeter", 38, 0},   {"biYPelsPerMeter", 42, 0},
      {"biClrUsed", 46, 256},       {"biClrImportant", 50, 0},
  };
  for (const Field& field : fields) {
    EXPECT_EQ(test::le32(bmp, field.offset), field.value) << field.name;
  }
  // biPlanes at 26 and biBitCount at 28 are read as one 32-bit value, and 1 | 8 << 16 is 524289.
  EXPECT_EQ(test::le32(bmp, 26), 1u | (8u << 16)) << "biPlanes 1, biBitCount 8";
}

TEST(WriteBmp, PaletteIsStoredBlueGreenRedZero) {
  Picture picture = test::filled_picture(0);
  for (std::size_t i = 0; i < picture.palette.size(); ++i) {
    // Entry i is red i, green 255 - i and blue i / 2, so entry 10 must be stored as bytes 5, 245,
    // 10, 0 at offset 94.
    picture.palette[i] = Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                             static_cast<std::uint8_t>(i / 2)};
  }
  const Bytes bmp = write_bmp(picture);
  for (std::size_t i = 0; i < 256; ++i) {
    // Palette entries start after the 14-byte file header and the 40-byte info header.
    const std::size_t at = 54 + 4 * i;
    ASSERT_EQ(bmp[at], i / 2) << "blue of entry " << i;
    ASSERT_EQ(bmp[at + 1], 255 - i) << "green of entry " << i;
    ASSERT_EQ(bmp[at + 2], i) << "red of entry " << i;
    ASSERT_EQ(bmp[at + 3], 0) << "reserved of entry " << i;
  }
  EXPECT_EQ(read_bmp(bmp).palette, picture.palette);
}

TEST(WriteBmp, RejectsPicturesOfOtherSizes) {
  Picture wrong_width = test::filled_picture(0);
  // wrong_width keeps 450 * 500 pixels, so only the width field is at fault; short_pixels has the
  // right dimensions but one pixel too few.
  wrong_width.width = 449;
  Picture short_pixels = test::filled_picture(0);
  short_pixels.pixels.pop_back();
  EXPECT_THROW(write_bmp(wrong_width), PictureError);
  EXPECT_THROW(write_bmp(short_pixels), PictureError);
}

TEST(PictureRecord, WrapsTheBmpAndReadsBack) {
  const Picture picture = picture_of_rows([](int r) { return distinct(kWidth, r * 3); });
  const Bytes bmp = write_bmp(picture);
  const Bytes record = make_picture_record(bmp);
  // The record puts the mark 'l', 't', 0, 0 and the BMP's length, as a little-endian 32-bit value,
  // ahead of the unchanged BMP.
  ASSERT_EQ(record.size(), bmp.size() + 8);
  EXPECT_EQ(record[0], 'l');
  EXPECT_EQ(record[1], 't');
  EXPECT_EQ(record[2], 0);
  EXPECT_EQ(record[3], 0);
  EXPECT_EQ(test::le32(record, 4), bmp.size());
  EXPECT_TRUE(std::equal(bmp.begin(), bmp.end(), record.begin() + 8));
  EXPECT_EQ(read_picture_record(record).pixels, picture.pixels);
}

}  // namespace
}  // namespace tessilon
