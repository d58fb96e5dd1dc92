// Build step: writes one of the window's icon pictures, as the program draws
// it, to a PNG file for the desktop's icon theme.
//
//   icon_png <size> <output.png>      size: 16 or 32
//
// The PNG is uncompressed (stored deflate blocks): the icon is tiny.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/icon/icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 as PNG requires it: a table built once on first call, one table lookup per byte, starting
// from all ones and inverted at the end.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, the order PNG uses for every length, size and CRC.
void put32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts only the data; the CRC covers type plus data but not the length, so the type
// and data are gathered into `body` first to be checksummed.
void chunk(Bytes& png, const char* type, const Bytes& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  put32(png, crc32(body.data(), body.size()));
}

// A zlib stream of stored blocks.
Bytes zlib_stored(const Bytes& raw) {
  // zlib header: deflate with a 32K window and no dictionary; 0x7801 = 30721 = 31 × 991, as the
  // header check requires.
  Bytes out{0x78, 0x01};
  std::size_t at = 0;
  // do-while, so empty input still gives one final block of length 0. A stored block holds at most
  // 65535 bytes; a 32-pixel icon is 32 × (1 + 32 × 4) = 4128 bytes, so it fits in one.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    // Bit 0 marks the last block; the zero type bits mean stored.
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    // LEN is followed by its one's complement NLEN, which a reader checks.
    out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
    out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  // Adler-32 of the uncompressed bytes, the zlib trailer.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(out, (b << 16) | a);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Any other argument count leaves the text empty, which matches no size, so it also takes the
  // usage path.
  const std::string size_text = argc == 3 ? argv[1] : "";
  const auto& sizes = tessilon::kIconSizes;
  const auto size = std::find_if(std::begin(sizes), std::end(sizes),
                                 [&](int s) { return std::to_string(s) == size_text; });
  if (size == std::end(sizes)) {
    std::fputs("usage: icon_png 16|32 <output.png>\n", stderr);
    return 2;
  }
  const tessilon::IconPicture icon = tessilon::colour_icon(*size);
  Bytes raw;  // each row: filter type 0, then R, G, B, A per pixel
  for (int row = 0; row < icon.size; ++row) {
    // Filter type 0 (none) at the start of each row.
    raw.push_back(0);
    for (int column = 0; column < icon.size; ++column) {
      const auto& p = icon.pixels[static_cast<std::size_t>(row * icon.size + column)];
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  put32(header, static_cast<std::uint32_t>(icon.size));
  put32(header, static_cast<std::uint32_t>(icon.size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlib_stored(raw));
  chunk(png, "IEND", {});

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A failed open leaves the stream failed too, so it is caught here as well.
  if (!out) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
