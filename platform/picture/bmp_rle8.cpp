#include "platform/picture/bmp_rle8.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "platform/picture/rle8.h"

namespace tessilon {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kPixelOffset = 1078;  // both headers and 256 four-byte entries
constexpr std::uint32_t kColours = 256;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::size_t kRecordHeaderSize = 8;
constexpr std::array<std::uint8_t, 4> kRecordMark = {'l', 't', 0, 0};

std::uint32_t le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return le16(bytes, offset) | (le16(bytes, offset + 2) << 16);
}

std::int32_t le32_signed(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(le32(bytes, offset));
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

void patch32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    out[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
  }
}

void expect(bool holds, const std::string& reason) {
  if (!holds) throw PictureError(reason);
}

std::string str(std::uint64_t value) { return std::to_string(value); }

void check_headers(std::span<const std::uint8_t> file) {
  const std::size_t length = file.size();
  expect(length >= kFileHeaderSize,
         "truncated file header: " + str(length) + " bytes");
  expect(file[0] == 'B' && file[1] == 'M', "wrong file type: the file does not start with BM");
  const std::uint32_t bf_size = le32(file, 2);
  expect(bf_size == length,
         "bfSize " + str(bf_size) + " disagrees with the file's length " + str(length));
  expect(le16(file, 6) == 0 && le16(file, 8) == 0, "reserved header fields are not 0");
  const std::uint32_t off_bits = le32(file, 10);
  expect(off_bits == kPixelOffset,
         "pixel data offset " + str(off_bits) + ", expected " + str(kPixelOffset));

  expect(length >= kPaletteOffset, "truncated info header: " + str(length) + " bytes");
  const std::uint32_t bi_size = le32(file, 14);
  expect(bi_size == kInfoHeaderSize,
         "info header size " + str(bi_size) + ", expected " + str(kInfoHeaderSize));
  const std::int32_t width = le32_signed(file, 18);
  const std::int32_t height = le32_signed(file, 22);
  expect(width == kFrameWidth && height == kFrameHeight,
         "wrong dimensions " + std::to_string(width) + " x " + std::to_string(height) +
             ", expected " + std::to_string(kFrameWidth) + " x " + std::to_string(kFrameHeight) +
             " stored bottom-up");
  const std::uint32_t planes = le16(file, 26);
  expect(planes == 1, "wrong plane count " + str(planes) + ", expected 1");
  const std::uint32_t bit_count = le16(file, 28);
  expect(bit_count == 8, "wrong bit depth " + str(bit_count) + ", expected 8");
  const std::uint32_t compression = le32(file, 30);
  expect(compression == kBiRle8,
         "wrong compression " + str(compression) + ", expected 1 (BI_RLE8)");

  expect(length >= kPixelOffset, "truncated palette: " + str(length) + " bytes");
  const std::uint32_t size_image = le32(file, 34);
  expect(size_image == length - kPixelOffset,
         "biSizeImage " + str(size_image) + " disagrees with the pixel data's length " +
             str(length - kPixelOffset));
  const std::uint32_t colours = le32(file, 46);
  expect(colours == kColours || colours == 0,
         "wrong colour count " + str(colours) + ", expected 256");
}

Palette read_palette(std::span<const std::uint8_t> file) {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = kPaletteOffset + 4 * i;
    expect(file[at + 3] == 0, "palette entry " + str(i) + " has a non-zero reserved byte");
    palette[i] = Rgb{file[at + 2], file[at + 1], file[at]};
  }
  return palette;
}

}  // namespace

Picture read_picture_record(std::span<const std::uint8_t> record) {
  expect(record.size() >= kRecordHeaderSize,
         "truncated picture record: " + str(record.size()) + " bytes");
  for (std::size_t i = 0; i < kRecordMark.size(); ++i) {
    expect(record[i] == kRecordMark[i], "wrong picture record mark: expected \"lt\" and two 0 bytes");
  }
  const std::uint32_t bmp_size = le32(record, 4);
  const auto bmp = record.subspan(kRecordHeaderSize);
  if (bmp.size() >= 6) {
    const std::uint32_t bf_size = le32(bmp, 2);
    expect(bmp_size == bf_size,
           "record's BMP size " + str(bmp_size) + " disagrees with bfSize " + str(bf_size));
  }
  expect(bmp_size == bmp.size(), "record's BMP size " + str(bmp_size) + " disagrees with the " +
                                     str(bmp.size()) + " bytes that follow it");
  return read_bmp(bmp);
}

Picture read_bmp(std::span<const std::uint8_t> file) {
  check_headers(file);
  Picture picture;
  picture.width = kFrameWidth;
  picture.height = kFrameHeight;
  picture.palette = read_palette(file);
  rle8::decode(file.subspan(kPixelOffset), picture.pixels);
  return picture;
}

std::vector<std::uint8_t> write_bmp(const Picture& picture) {
  expect(picture.width == kFrameWidth && picture.height == kFrameHeight &&
             picture.pixels.size() == static_cast<std::size_t>(kFrameWidth) * kFrameHeight,
         "only 450 x 500 pictures with all their pixels can be written");
  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + 64 * 1024);
  out.push_back('B');
  out.push_back('M');
  put32(out, 0);  // bfSize, patched below
  put16(out, 0);
  put16(out, 0);
  put32(out, kPixelOffset);

  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(kFrameWidth));
  put32(out, static_cast<std::uint32_t>(kFrameHeight));
  put16(out, 1);
  put16(out, 8);
  put32(out, kBiRle8);
  put32(out, 0);  // biSizeImage, patched below
  put32(out, 0);
  put32(out, 0);
  put32(out, kColours);
  put32(out, 0);

  for (const Rgb& entry : picture.palette) {
    out.push_back(entry.blue);
    out.push_back(entry.green);
    out.push_back(entry.red);
    out.push_back(0);
  }

  rle8::encode(picture.pixels, out);
  patch32(out, 2, static_cast<std::uint32_t>(out.size()));
  patch32(out, 34, static_cast<std::uint32_t>(out.size() - kPixelOffset));
  return out;
}

std::vector<std::uint8_t> make_picture_record(std::span<const std::uint8_t> bmp) {
  expect(bmp.size() <= std::numeric_limits<std::uint32_t>::max(),
         "BMP file too large for a picture record");
  std::vector<std::uint8_t> record(kRecordMark.begin(), kRecordMark.end());
  record.reserve(kRecordHeaderSize + bmp.size());
  put32(record, static_cast<std::uint32_t>(bmp.size()));
  record.insert(record.end(), bmp.begin(), bmp.end());
  return record;
}

}  // namespace tessilon
