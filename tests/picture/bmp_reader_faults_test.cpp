/*
 * Checks that read_bmp and read_picture_record refuse each kind of damaged input with a
 * PictureError whose one-line reason names the fault, and that they accept header fields that
 * change no pixel. Most fault cases start from valid(), a frame-form file of 500 solid black
 * lines, and change one header field, byte or stream unit. A parameterised suite runs each case
 * through expect_fault. Separate tests pin which unwritten pixel a reason names, the record
 * wrapper's own checks, and that every prefix of a valid file or record throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "frame_bmp.h"
#include "platform/picture/bmp_rle8.h"
#include "tests/support/bmp_bytes.h"

namespace tessilon {
namespace {

using test::Bytes;

// Passes only if read throws PictureError. Returning normally is a failure, and any other
// exception type escapes to gtest. The reason must contain word and fit on one line.
void expect_fault(const std::function<Picture()>& read, const std::string& word) {
  try {
    read();
    ADD_FAILURE() << "no PictureError; expected one about \"" << word << "\"";
  } catch (const PictureError& error) {
    const std::string reason = error.what();
    EXPECT_NE(reason.find(word), std::string::npos) << "reason: " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << "reason spans lines: " << reason;
  }
}

// One fault case: name becomes the test's suffix, make builds the damaged bytes afresh on each
// run, and word is the substring the reason must hold.
struct BmpFault {
  std::string name;
  std::function<Bytes()> make;
  std::string word;
};

Bytes valid() { return test::frame_bmp(test::solid_stream(0)); }

// Copy of valid() with one little-endian 32-bit field at offset overwritten; with16 below writes
// only the low 16 bits.
Bytes with32(std::size_t offset, std::uint32_t value) {
  Bytes bmp = valid();
  test::set32(bmp, offset, value);
  return bmp;
}

Bytes with16(std::size_t offset, std::uint32_t value) {
  Bytes bmp = valid();
  test::set16(bmp, offset, value);
  return bmp;
}

// Frames the concatenated RLE8 units as pixel data; frame_bmp sets bfSize and biSizeImage to
// match, so only the stream is at fault.
Bytes stream(std::initializer_list<Bytes> parts) { return test::frame_bmp(test::concat(parts)); }

// Every header field but three is checked here; biXPelsPerMeter,
// biYPelsPerMeter and biClrImportant are accepted with any value on purpose
// (AcceptsFieldsThatChangeNoPixel below).
std::vector<BmpFault> bmp_faults() {
  return {
      {"short_file", [] { return Bytes{'B', 'M', 0, 0}; }, "truncated"},
      {"wrong_type", [] { Bytes b = valid(); b[1] = 'A'; return b; }, "BM"},
      {"bf_size_too_big", [] { return with32(2, static_cast<std::uint32_t>(valid().size() + 1)); }, "bfSize"},
      {"bf_size_too_small", [] { return with32(2, 1078); }, "bfSize"},
      {"reserved_set", [] { return with16(6, 1); }, "reserved"},
      {"pixel_offset", [] { return with32(10, 1076); }, "offset"},
      {"info_header_size", [] { return with32(14, 108); }, "info header"},
      {"width", [] { return with32(18, 451); }, "dimensions"},
      {"height", [] { return with32(22, 499); }, "dimensions"},
      {"top_down", [] { return with32(22, static_cast<std::uint32_t>(-500)); }, "dimensions"},
      {"planes", [] { return with16(26, 2); }, "plane"},
      {"bit_depth", [] { return with16(28, 4); }, "bit depth"},
      {"uncompressed", [] { return with32(30, 0); }, "compression"},
      {"rle4", [] { return with32(30, 2); }, "compression"},
      {"size_image", [] { return with32(34, 0); }, "biSizeImage"},
      {"colour_count", [] { return with32(46, 16); }, "colour"},
      {"palette_reserved", [] { Bytes b = valid(); b[54 + 4 * 9 + 3] = 1; return b; }, "palette"},
      {"empty_pixel_data", [] { return stream({}); }, "end of bitmap"},
      {"no_end_of_bitmap",
       [] { return stream({test::black_lines(499), test::solid_line(0)}); }, "end of bitmap"},
      {"odd_byte_at_end",
       [] { return stream({test::black_lines(499), test::solid_line(0), {0}}); }, "truncated"},
      {"encoded_run_past_line_end",
       [] { return stream({{255, 0, 196, 0}}); }, "past the end of a line"},
      {"absolute_run_past_line_end",
       [] { return stream({{255, 0, 194, 0, 0, 4, 1, 2, 3, 4}}); }, "past the end of a line"},
      {"truncated_absolute_run",
       [] { return stream({test::black_lines(499), {255, 0, 190, 0, 0, 5, 1, 2, 3}}); }, "truncated"},
      {"truncated_pad_byte",
       [] { return stream({test::black_lines(499), {255, 0, 192, 0, 0, 3, 1, 2, 3}}); }, "truncated"},
      {"truncated_delta", [] { return stream({test::black_lines(499), {0, 2, 1}}); }, "truncated"},
      {"end_of_line_after_last_line",
       [] { return stream({test::black_lines(500), {0, 1}}); }, "too many lines"},
      {"delta_past_last_line", [] { return stream({{0, 2, 0, 255}, {0, 2, 0, 245}}); }, "delta"},
      {"delta_past_right_edge", [] { return stream({{255, 0, 0, 2, 196, 0}}); }, "delta"},
      {"early_end_of_bitmap",
       [] { return stream({test::black_lines(200), {0, 1}}); }, "unwritten"},
      {"short_line", [] { return stream({{1, 0, 0, 0}, test::black_lines(498), test::solid_line(0), {0, 1}}); },
       "unwritten"},
      {"data_after_end_of_bitmap", [] { return stream({test::solid_stream(0), {0, 0}}); }, "after end of bitmap"},
  };
}

// Lets gtest print a case by its name instead of the bytes of its std::function.
void PrintTo(const BmpFault& fault, std::ostream* out) { *out << fault.name; }

class ReadBmpFault : public testing::TestWithParam<BmpFault> {};

// The bytes live outside the lambda so the reference it captures stays valid while expect_fault
// calls it.
TEST_P(ReadBmpFault, ThrowsWithAReasonNamingIt) {
  const Bytes bmp = GetParam().make();
  expect_fault([&] { return read_bmp(bmp); }, GetParam().word);
}

// Test names come from BmpFault::name, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, ReadBmpFault, testing::ValuesIn(bmp_faults()),
                         [](const auto& test_info) { return test_info.param.name; });

TEST(ReadBmp, UnwrittenPixelsAreNamedByTopmostRowThenColumn) {
  // Stored line 0 (row 499) stops at column 1; in stored line 7 (row 492) a
  // delta skips columns 30 ... 39; the top-most gap is the one named.
  Bytes data = test::concat({{1, 0, 0, 0}, test::black_lines(6), {30, 0, 0, 2, 10, 0}});
  data = test::concat({data, {255, 0, 155, 0, 0, 0}, test::black_lines(491), test::solid_line(0), {0, 1}});
  expect_fault([&] { return read_bmp(test::frame_bmp(data)); }, "row 492, column 30");

  const Bytes whole_line_missing =
      test::concat({test::black_lines(3), {0, 0}, test::black_lines(495), test::solid_line(0), {0, 1}});
  expect_fault([&] { return read_bmp(test::frame_bmp(whole_line_missing)); }, "row 496, column 0");
}

// Not faults, on purpose: header fields that change no pixel. Each variant
// decodes to exactly the picture of the frame form.
TEST(ReadBmp, AcceptsFieldsThatChangeNoPixel) {
  struct Accepted {
    const char* field;
    std::size_t offset;
    std::uint32_t value;
  };
  const Accepted kAccepted[] = {
      {"biClrUsed 0, meaning 256", 46, 0},
      {"biXPelsPerMeter (72 dpi)", 38, 2835},
      {"biYPelsPerMeter (72 dpi)", 42, 2835},
      {"biXPelsPerMeter, any value", 38, 0xFFFFFFFFu},
      {"biYPelsPerMeter, any value", 42, 0x80000000u},
      {"biClrImportant 16", 50, 16},
      {"biClrImportant 256", 50, 256},
      {"biClrImportant beyond the palette", 50, 100000},
  };
  // The unchanged frame form is the reference that each variant must match, pixel for pixel and in
  // its palette.
  const Picture expected = read_bmp(valid());
  for (const Accepted& a : kAccepted) {
    SCOPED_TRACE(a.field);
    Picture read;
    // ASSERT stops the test at the first variant that throws, and SCOPED_TRACE names that variant.
    ASSERT_NO_THROW(read = read_bmp(with32(a.offset, a.value)));
    EXPECT_EQ(read.pixels, expected.pixels);
    EXPECT_EQ(read.palette, expected.palette);
    ASSERT_NO_THROW(read_picture_record(make_picture_record(with32(a.offset, a.value))));
  }
}

// A record is the mark 'l', 't', 0, 0, then a 32-bit size at offset 4, then the BMP, so the BMP's
// bfSize lies at record offset 10.
TEST(ReadPictureRecord, Faults) {
  const Bytes good = make_picture_record(valid());
  ASSERT_NO_THROW(read_picture_record(good));

  Bytes wrong_mark = good;
  wrong_mark[1] = 'T';
  expect_fault([&] { return read_picture_record(wrong_mark); }, "mark");
  Bytes mark_not_zero = good;
  mark_not_zero[3] = 1;
  expect_fault([&] { return read_picture_record(mark_not_zero); }, "mark");

  Bytes size_off = good;
  // Lowering only the record size makes it disagree with bfSize, and the reason must name bfSize.
  test::set32(size_off, 4, test::le32(good, 4) - 2);
  expect_fault([&] { return read_picture_record(size_off); }, "bfSize");

  Bytes trailing = good;
  trailing.push_back(0);
  expect_fault([&] { return read_picture_record(trailing); }, "size");

  // Record size and bfSize agree with each other but not with the bytes.
  Bytes both_big = good;
  test::set32(both_big, 4, test::le32(good, 4) + 4);
  test::set32(both_big, 10, test::le32(good, 10) + 4);
  expect_fault([&] { return read_picture_record(both_big); }, "size");

  // Three bytes cannot hold the eight-byte mark and size.
  expect_fault([&] { return read_picture_record(Bytes{'l', 't', 0}); }, "truncated");
}

// Every cut of a small valid file must be refused cleanly: once as cut, and
// once with its size fields patched to the cut so that decoding itself meets
// the missing bytes.
TEST(ReadBmp, EveryTruncationThrows) {
  const Bytes bmp = valid();
  for (std::size_t length = 0; length < bmp.size(); ++length) {
    Bytes cut(bmp.begin(), bmp.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(read_bmp(cut), PictureError) << "cut at " << length;
    EXPECT_THROW(read_picture_record(make_picture_record(cut)), PictureError) << "cut at " << length;
    // Patching needs at least kPixelDataOffset bytes, since below that bmp.size() -
    // kPixelDataOffset would wrap in fix_sizes.
    if (length >= test::kPixelDataOffset) {
      test::fix_sizes(cut);
      EXPECT_THROW(read_bmp(cut), PictureError) << "patched cut at " << length;
    }
  }
  // Cuts of the record itself must throw too, including cuts inside its eight-byte mark and size.
  const Bytes record = make_picture_record(bmp);
  for (std::size_t length = 0; length < record.size(); ++length) {
    const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(read_picture_record(cut), PictureError) << "record cut at " << length;
  }
}

}  // namespace
}  // namespace tessilon
