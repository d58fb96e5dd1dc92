// Writes the fuzzer's seed inputs into a directory: the frame pictures found
// in the asset folder, each as a picture record (and a few as bare pixel
// streams), plus small hand-made broken records and streams.
//
//   fuzz_seed_corpus <asset dir> <output dir>
//
// The assets are ImageN.bmp, N in 1 … 36: either all of them or none (then
// only the hand-made seeds are written, and a note says so).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/frame_numbering.h"
#include "platform/picture/bmp_rle8.h"
#include "platform/picture/palette.h"
#include "platform/picture/picture.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int kHolders = tessilon::kFrameHolderCount;
constexpr std::size_t kPixelOffset = 1078;
constexpr std::size_t kRecordHeader = 8;

Bytes read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void set32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A small valid frame with encoded runs, splits at 255 and absolute runs.
Bytes sample_bmp() {
  tessilon::Picture picture;
  picture.width = tessilon::kFrameWidth;
  picture.height = tessilon::kFrameHeight;
  picture.palette = tessilon::frame_palette();
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  for (int row = 200; row < 210; ++row) {
    for (int column = 100; column < 140; ++column) {
      picture.pixels[static_cast<std::size_t>(row * picture.width + column)] =
          static_cast<std::uint8_t>(column % 7 + 1);
    }
  }
  return tessilon::write_bmp(picture);
}

Bytes pixel_data(const Bytes& bmp) { return Bytes(bmp.begin() + kPixelOffset, bmp.end()); }

// Sized first and copied into (here and below): an insert that grows the
// vector draws a false -Warray-bounds from g++ 12 at -O3.
Bytes with_pixels(const Bytes& bmp, const Bytes& pixels) {
  Bytes out(kPixelOffset + pixels.size());
  std::copy(bmp.begin(), bmp.begin() + kPixelOffset, out.begin());
  std::copy(pixels.begin(), pixels.end(), out.begin() + kPixelOffset);
  set32(out, 2, static_cast<std::uint32_t>(out.size()));
  set32(out, 34, static_cast<std::uint32_t>(pixels.size()));
  return out;
}

Bytes record(const Bytes& bmp) { return tessilon::make_picture_record(bmp); }

// An encoded solid line of 450 pixels of entry 0, then `tail`.
Bytes line_then(const Bytes& tail) {
  const Bytes solid_line{255, 0, 195, 0};
  Bytes out(solid_line.size() + tail.size());
  std::copy(solid_line.begin(), solid_line.end(), out.begin());
  std::copy(tail.begin(), tail.end(), out.begin() + static_cast<std::ptrdiff_t>(solid_line.size()));
  return out;
}

Bytes lines(int count, const Bytes& last_tail) {
  Bytes out;
  for (int i = 0; i < count; ++i) {
    const Bytes line = line_then(i + 1 < count ? Bytes{0, 0} : last_tail);
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

struct HandMade {
  const char* name;
  std::function<Bytes(const Bytes& bmp)> make;  // from the valid sample
};

// Each breaks one rule the reader checks, or walks an edge it must accept.
const std::vector<HandMade> kHandMade = {
    {"record-valid", [](const Bytes& b) { return record(b); }},
    {"record-only-mark", [](const Bytes&) { return Bytes{'l', 't', 0, 0}; }},
    {"record-header-no-file", [](const Bytes&) { return Bytes{'l', 't', 0, 0, 0, 0, 0, 0}; }},
    {"record-size-too-large",
     [](const Bytes& b) { Bytes r = record(b); set32(r, 4, static_cast<std::uint32_t>(b.size() + 1)); return r; }},
    {"record-size-huge", [](const Bytes& b) { Bytes r = record(b); set32(r, 4, 0xFFFFFFFFu); return r; }},
    {"record-truncated-in-palette",
     [](const Bytes& b) { Bytes r = record(b); r.resize(kRecordHeader + 600); return r; }},
    {"record-truncated-in-pixels",
     [](const Bytes& b) { Bytes r = record(b); r.resize(r.size() - 40); return r; }},
    {"record-top-down",
     [](const Bytes& b) { Bytes c = b; set32(c, 22, static_cast<std::uint32_t>(-500)); return record(c); }},
    {"record-uncompressed", [](const Bytes& b) { Bytes c = b; set32(c, 30, 0); return record(c); }},
    {"record-offset-past-end",
     [](const Bytes& b) { Bytes c = b; set32(c, 10, 0x7FFFFFFFu); return record(c); }},
    {"record-no-end-of-bitmap",
     [](const Bytes& b) { return record(with_pixels(b, lines(500, {}))); }},
    {"record-too-many-lines",
     [](const Bytes& b) { return record(with_pixels(b, lines(501, {0, 1}))); }},
    {"record-run-past-line-end",
     [](const Bytes& b) { return record(with_pixels(b, Bytes{255, 1, 255, 1, 0, 1})); }},
    {"record-absolute-run-truncated",
     [](const Bytes& b) { return record(with_pixels(b, Bytes{0, 200, 1, 2, 3})); }},
    {"stream-valid", [](const Bytes& b) { return pixel_data(b); }},
    {"stream-odd-absolute-run-with-pad",
     [](const Bytes&) {
       Bytes s{0, 3, 11, 12, 13, 0xEE, 255, 20, 192, 21, 0, 0};
       const Bytes rest = lines(499, {0, 1});
       s.insert(s.end(), rest.begin(), rest.end());
       return s;
     }},
    {"stream-absolute-run-to-line-end",
     [](const Bytes&) {
       // The first stored line is the picture's last row in memory: a run that
       // went one pixel too far there would leave the pixel buffer.
       Bytes s{255, 1, 0, 195};
       for (int i = 0; i < 195; ++i) s.push_back(static_cast<std::uint8_t>(i % 5 + 1));
       s.push_back(0);  // pad byte of the odd run
       s.insert(s.end(), {0, 0});
       const Bytes rest = lines(499, {0, 1});
       s.insert(s.end(), rest.begin(), rest.end());
       return s;
     }},
    {"stream-delta-in-picture", [](const Bytes&) { return Bytes{100, 3, 0, 2, 5, 1, 255, 0, 0, 1}; }},
    {"stream-delta-off-picture", [](const Bytes&) { return Bytes{0, 2, 255, 255, 0, 1}; }},
    {"stream-data-after-end", [](const Bytes&) {
       Bytes s = lines(500, {0, 1});
       s.push_back(7);
       s.push_back(7);
       return s;
     }},
    {"stream-odd-length", [](const Bytes&) { return Bytes{10, 4, 0}; }},
    {"stream-empty", [](const Bytes&) { return Bytes{}; }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fuzz_seed_corpus <asset dir> <output dir>\n";
    return 2;
  }
  try {
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);

    int found = 0;
    for (int holder = 1; holder <= kHolders; ++holder) {
      found += fs::exists(assets / tessilon::picture_file_name(holder)) ? 1 : 0;
    }
    if (found != 0 && found != kHolders) {
      std::cerr << "fuzz_seed_corpus: " << found << " of " << kHolders << " frame pictures in "
                << assets << "\n";
      return 1;
    }
    if (found == 0) std::cout << "no frame pictures in " << assets << ": hand-made seeds only\n";
    for (int holder = 1; holder <= found; ++holder) {
      const std::string name = tessilon::holder_name(holder);
      const Bytes bmp = read_file(assets / (name + ".bmp"));
      tessilon::read_bmp(bmp);  // a seed the reader refuses would be no seed
      write_file(out / ("record-" + name), record(bmp));
      if (holder % 9 == 0) write_file(out / ("stream-" + name), pixel_data(bmp));
    }

    const Bytes sample = sample_bmp();
    for (const HandMade& seed : kHandMade) write_file(out / (std::string("hand-") + seed.name), seed.make(sample));
    std::cout << "wrote " << found << " frame records and " << kHandMade.size() << " hand-made seeds to "
              << out << "\n";
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seed_corpus: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
