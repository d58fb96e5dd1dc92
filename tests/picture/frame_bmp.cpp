/*
 * Builds hand-made frame-form BMP files for the picture tests. frame_bmp writes 1078 bytes of
 * headers and frame palette, appends a pixel stream and sets both size fields from the result;
 * header fields it does not set stay 0. solid_line, black_lines and solid_stream produce the RLE8
 * units to put in it, and filled_picture gives the matching decoded picture.
 */
#include "frame_bmp.h"

#include "platform/picture/palette.h"

namespace tessilon::test {

// Little-endian, low byte first; bits above the low 16 are dropped.
void set16(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void set32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  set16(bytes, offset, value & 0xFFFF);
  set16(bytes, offset + 2, value >> 16);
}

// Expects at least kPixelDataOffset bytes, since a shorter file would wrap biSizeImage.
void fix_sizes(Bytes& bmp) {
  set32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  set32(bmp, 34, static_cast<std::uint32_t>(bmp.size() - kPixelDataOffset));
}

Bytes frame_bmp(const Bytes& pixel_data) {
  Bytes bmp(kPixelDataOffset, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  set32(bmp, 10, static_cast<std::uint32_t>(kPixelDataOffset));
  set32(bmp, 14, 40);
  set32(bmp, 18, static_cast<std::uint32_t>(kFrameWidth));
  set32(bmp, 22, static_cast<std::uint32_t>(kFrameHeight));
  set16(bmp, 26, 1);
  set16(bmp, 28, 8);
  set32(bmp, 30, 1);
  set32(bmp, 46, 256);
  const Palette& palette = frame_palette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    bmp[54 + 4 * i] = palette[i].blue;
    bmp[55 + 4 * i] = palette[i].green;
    bmp[56 + 4 * i] = palette[i].red;
  }
  bmp.insert(bmp.end(), pixel_data.begin(), pixel_data.end());
  // The sizes are set after the insert so that they count the pixel data.
  fix_sizes(bmp);
  return bmp;
}

Bytes solid_line(std::uint8_t entry) { return {255, entry, 195, entry}; }

Bytes black_lines(int lines) {
  Bytes out;
  for (int i = 0; i < lines; ++i) out = concat({out, solid_line(0), {0, 0}});
  return out;
}

Bytes solid_stream(std::uint8_t entry) {
  Bytes out;
  for (int i = 0; i < kFrameHeight; ++i) {
    // Every line but the last ends with end of line {0, 0}, and the last ends with end of bitmap
    // {0, 1}.
    out = concat({out, solid_line(entry), {0, static_cast<std::uint8_t>(i + 1 < kFrameHeight ? 0 : 1)}});
  }
  return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Picture filled_picture(std::uint8_t entry) {
  Picture picture;
  picture.width = kFrameWidth;
  picture.height = kFrameHeight;
  picture.palette = frame_palette();
  picture.pixels.assign(static_cast<std::size_t>(kFrameWidth) * kFrameHeight, entry);
  return picture;
}

}  // namespace tessilon::test
