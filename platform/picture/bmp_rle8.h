// The stored form of a frame picture: a picture record around an 8-bit BMP
// file whose pixels are run-length encoded (BI_RLE8), stored bottom-up.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/picture/picture.h"

namespace tessilon {

// A picture that cannot be read or written; what() is a one-line reason.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a picture record: "lt\0\0", the BMP size, then the BMP file.
// Accepts exactly the frame form (450 x 500, 8 bits, BI_RLE8, 256 colours,
// pixels at offset 1078; a colour count of 0 stands for 256); every pixel
// must be written and end of bitmap must be the file's last two bytes.
// Anything else throws PictureError. Never reads outside `record`.
// biXPelsPerMeter, biYPelsPerMeter and biClrImportant may hold any value:
// they are hints for printing and for palette-limited displays, and change
// no pixel of the picture, so the reader does not look at them.
// The pixels' memory comes from `memory`.
Picture read_picture_record(std::span<const std::uint8_t> record,
                            std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// The same checks and decoding on a bare BMP file.
Picture read_bmp(std::span<const std::uint8_t> file,
                 std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// Encodes a frame-sized picture as a BMP file in the frame form: encoded runs
// split at 255, absolute runs for stretches without repeats, end of line after
// every line but the last, end of bitmap right after the last pixel.
// Throws PictureError for a picture of any other size.
std::vector<std::uint8_t> write_bmp(const Picture& picture);

// Wraps a BMP file in a picture record.
std::vector<std::uint8_t> make_picture_record(std::span<const std::uint8_t> bmp);

}  // namespace tessilon
