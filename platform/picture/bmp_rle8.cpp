/*
 * Reads and writes frame pictures stored as 8-bit BI_RLE8 BMP files, either bare or inside a
 * picture record made of a four-byte mark and a little-endian BMP length. Reading checks the
 * record header, then check_headers tests the header fields in offset order, then read_palette and
 * rle8::decode fill a Picture. Writing emits both headers with zeroed size fields, then the
 * palette and the encoded stream, and patches the two sizes once the stream's length is known.
 * Every failure throws PictureError through fail.
 */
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

// Low byte first, with no bounds check: the caller must already know that offset + 1 is inside
// `bytes`. For example, bytes 0x36 0x04 give 0x0436, which is 1078.
std::uint32_t le16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // Joins two 16-bit halves, so it reads offset to offset + 3, and all four must be in range.
  return le16(bytes, offset) | (le16(bytes, offset + 2) << 16);
}

std::int32_t le32_signed(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // Reinterprets the unsigned value as two's complement, so a negative height (a top-down BMP)
  // stays negative and fails the dimension check.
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

// Overwrites four bytes that were already pushed, low byte first, so offset + 3 must be below
// out.size().
void patch32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    out[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
  }
}

// Reasons are built only on failure: the checks run for every picture read.
[[noreturn]] void fail(const std::string& reason) { throw PictureError(reason); }

std::string str(std::uint64_t value) { return std::to_string(value); }

// Each length check guards the reads after it: 14 bytes cover the file header up to offset 13, 54
// bytes cover the info header up to offset 49, and 1078 bytes cover the palette.
void check_headers(std::span<const std::uint8_t> file) {
  const std::size_t length = file.size();
  if (length < kFileHeaderSize) fail("truncated file header: " + str(length) + " bytes");
  if (file[0] != 'B' || file[1] != 'M') fail("wrong file type: the file does not start with BM");
  const std::uint32_t bf_size = le32(file, 2);
  // A file of 4 GiB or more can never match, because bfSize is only 32 bits wide.
  if (bf_size != length) {
    fail("bfSize " + str(bf_size) + " disagrees with the file's length " + str(length));
  }
  if (le16(file, 6) != 0 || le16(file, 8) != 0) fail("reserved header fields are not 0");
  const std::uint32_t off_bits = le32(file, 10);
  if (off_bits != kPixelOffset) {
    fail("pixel data offset " + str(off_bits) + ", expected " + str(kPixelOffset));
  }

  if (length < kPaletteOffset) fail("truncated info header: " + str(length) + " bytes");
  const std::uint32_t bi_size = le32(file, 14);
  if (bi_size != kInfoHeaderSize) {
    fail("info header size " + str(bi_size) + ", expected " + str(kInfoHeaderSize));
  }
  const std::int32_t width = le32_signed(file, 18);
  const std::int32_t height = le32_signed(file, 22);
  if (width != kFrameWidth || height != kFrameHeight) {
    fail("wrong dimensions " + std::to_string(width) + " x " + std::to_string(height) +
         ", expected " + std::to_string(kFrameWidth) + " x " + std::to_string(kFrameHeight) +
         " stored bottom-up");
  }
  const std::uint32_t planes = le16(file, 26);
  if (planes != 1) fail("wrong plane count " + str(planes) + ", expected 1");
  const std::uint32_t bit_count = le16(file, 28);
  if (bit_count != 8) fail("wrong bit depth " + str(bit_count) + ", expected 8");
  const std::uint32_t compression = le32(file, 30);
  if (compression != kBiRle8) {
    fail("wrong compression " + str(compression) + ", expected 1 (BI_RLE8)");
  }

  // This check must come before biSizeImage, so that length - kPixelOffset cannot wrap around
  // below zero.
  if (length < kPixelOffset) fail("truncated palette: " + str(length) + " bytes");
  const std::uint32_t size_image = le32(file, 34);
  if (size_image != length - kPixelOffset) {
    fail("biSizeImage " + str(size_image) + " disagrees with the pixel data's length " +
         str(length - kPixelOffset));
  }
  const std::uint32_t colours = le32(file, 46);
  if (colours != kColours && colours != 0) {
    fail("wrong colour count " + str(colours) + ", expected 256");
  }
}

// Relies on check_headers having ensured at least 1078 bytes. Entry i sits at 54 + 4i in blue,
// green, red, reserved order, so entry 255 takes bytes 1074 to 1077.
Palette read_palette(std::span<const std::uint8_t> file) {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = kPaletteOffset + 4 * i;
    if (file[at + 3] != 0) fail("palette entry " + str(i) + " has a non-zero reserved byte");
    palette[i] = Rgb{file[at + 2], file[at + 1], file[at]};
  }
  return palette;
}

}  // namespace

Picture read_picture_record(std::span<const std::uint8_t> record,
                            std::pmr::memory_resource* memory) {
  if (record.size() < kRecordHeaderSize) {
    fail("truncated picture record: " + str(record.size()) + " bytes");
  }
  for (std::size_t i = 0; i < kRecordMark.size(); ++i) {
    if (record[i] != kRecordMark[i]) {
      fail("wrong picture record mark: expected \"lt\" and two 0 bytes");
    }
  }
  const std::uint32_t bmp_size = le32(record, 4);
  const auto bmp = record.subspan(kRecordHeaderSize);
  // bfSize can only be read when bytes 2 to 5 exist. With fewer bytes, the length check below
  // reports the fault instead. A record whose size field disagrees with bfSize gets that message
  // before the length message.
  if (bmp.size() >= 6) {
    const std::uint32_t bf_size = le32(bmp, 2);
    if (bmp_size != bf_size) {
      fail("record's BMP size " + str(bmp_size) + " disagrees with bfSize " + str(bf_size));
    }
  }
  if (bmp_size != bmp.size()) {
    fail("record's BMP size " + str(bmp_size) + " disagrees with the " + str(bmp.size()) +
         " bytes that follow it");
  }
  return read_bmp(bmp, memory);
}

// check_headers must run before read_palette, because read_palette reads fixed offsets unchecked.
// The pixel vector starts empty on `memory`, and decode sizes it.
Picture read_bmp(std::span<const std::uint8_t> file, std::pmr::memory_resource* memory) {
  check_headers(file);
  Picture picture{kFrameWidth, kFrameHeight, read_palette(file),
                  std::pmr::vector<std::uint8_t>(memory)};
  rle8::decode(file.subspan(kPixelOffset), picture.pixels);
  return picture;
}

std::vector<std::uint8_t> write_bmp(const Picture& picture) {
  if (picture.width != kFrameWidth || picture.height != kFrameHeight ||
      picture.pixels.size() != static_cast<std::size_t>(kFrameWidth) * kFrameHeight) {
    fail("only 450 x 500 pictures with all their pixels can be written");
  }
  std::vector<std::uint8_t> out;
  // 1078 bytes for the headers and palette, plus an initial guess for the stream; the vector grows
  // past it if needed.
  out.reserve(kPixelOffset + 64 * 1024);
  out.push_back('B');
  out.push_back('M');
  put32(out, 0);  // bfSize, patched below
  put16(out, 0);
  put16(out, 0);
  put32(out, kPixelOffset);

  put32(out, kInfoHeaderSize);
  // A positive height marks the rows as stored bottom-up, which is the form check_headers accepts.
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

  // The same blue, green, red, zero layout that read_palette expects.
  for (const Rgb& entry : picture.palette) {
    out.push_back(entry.blue);
    out.push_back(entry.green);
    out.push_back(entry.red);
    out.push_back(0);
  }

  rle8::encode(picture.pixels, out);
  // The stream's length is only known now: bfSize at offset 2 is the whole file, and biSizeImage
  // at offset 34 is everything past the palette.
  patch32(out, 2, static_cast<std::uint32_t>(out.size()));
  patch32(out, 34, static_cast<std::uint32_t>(out.size() - kPixelOffset));
  return out;
}

// The record's length field is 32 bits, so a larger file is refused. The record is the four mark
// bytes, the length, then the BMP bytes.
std::vector<std::uint8_t> make_picture_record(std::span<const std::uint8_t> bmp) {
  if (bmp.size() > std::numeric_limits<std::uint32_t>::max()) {
    fail("BMP file too large for a picture record");
  }
  std::vector<std::uint8_t> record(kRecordMark.begin(), kRecordMark.end());
  record.reserve(kRecordHeaderSize + bmp.size());
  // Written at offset 4, right after the mark, where read_picture_record reads it.
  put32(record, static_cast<std::uint32_t>(bmp.size()));
  record.insert(record.end(), bmp.begin(), bmp.end());
  return record;
}

}  // namespace tessilon
