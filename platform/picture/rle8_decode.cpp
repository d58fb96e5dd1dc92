#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/picture/bmp_rle8.h"
#include "platform/picture/picture.h"
#include "platform/picture/rle8.h"

namespace tessilon::rle8 {
namespace {

constexpr int kWidth = kFrameWidth;
constexpr int kHeight = kFrameHeight;

// Most encoded runs are a few pixels long. One store of a fixed size is much
// cheaper than a store whose size changes from run to run, so a short run is
// written as kShortRun bytes when its line has room. The bytes past the run
// stay within the line, where later runs must write them: a picture that
// leaves any pixel unwritten is refused.
constexpr int kShortRun = 16;

// Remembers the top-most, then left-most pixel that a skip left unwritten.
// The cursor only moves forward in stored order, so skipped stretches arrive
// in order and never overlap.
class Gaps {
 public:
  // A skip from stored line `line`, column `column` up to (not including)
  // `end_line`, `end_column`.
  void skip(int line, int column, int end_line, int end_column) {
    const long start = static_cast<long>(line) * kWidth + column;
    const long end = static_cast<long>(end_line) * kWidth + end_column;
    if (start >= end) return;
    const int last_line = static_cast<int>((end - 1) / kWidth);
    if (last_line != last_line_) {
      last_line_ = last_line;
      first_column_ = start / kWidth == last_line ? static_cast<int>(start % kWidth) : 0;
    }
  }

  void throw_if_any() const {
    if (last_line_ < 0) return;
    throw PictureError("pixels left unwritten: first at row " +
                       std::to_string(kHeight - 1 - last_line_) + ", column " +
                       std::to_string(first_column_));
  }

 private:
  int last_line_ = -1;
  int first_column_ = 0;
};

std::string at(std::size_t offset) { return " at pixel data byte " + std::to_string(offset); }

}  // namespace

void decode(std::span<const std::uint8_t> data, std::pmr::vector<std::uint8_t>& top_down) {
  top_down.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
  const std::size_t size = data.size();
  std::size_t pos = 0;
  int line = 0;  // stored line: 0 is the bottom row
  int column = 0;
  Gaps gaps;

  const auto row_start = [&](int stored_line) {
    return top_down.data() + static_cast<std::size_t>(kHeight - 1 - stored_line) * kWidth;
  };
  const auto check_room = [&](int count, std::size_t unit) {
    if (count > kWidth - column) {
      throw PictureError("run past the end of a line: " + std::to_string(count) +
                         " pixels at column " + std::to_string(column) + at(unit));
    }
  };

  for (;;) {
    if (pos == size) throw PictureError("no end of bitmap before the end of the pixel data");
    if (size - pos < 2) throw PictureError("truncated pixel data" + at(pos));
    const std::size_t unit = pos;
    const std::uint8_t first = data[pos];
    const std::uint8_t second = data[pos + 1];
    pos += 2;

    if (first != 0) {
      check_room(first, unit);
      std::uint8_t* const start = row_start(line) + column;
      if (first <= kShortRun && column + kShortRun <= kWidth) {
        std::memset(start, second, kShortRun);
      } else {
        std::memset(start, second, first);
      }
      column += first;
      continue;
    }

    switch (second) {
      case 0:  // end of line
        if (line + 1 >= kHeight) {
          throw PictureError("too many lines: end of line after line " +
                             std::to_string(kHeight) + at(unit));
        }
        gaps.skip(line, column, line + 1, 0);
        ++line;
        column = 0;
        break;

      case 1:  // end of bitmap
        gaps.skip(line, column, kHeight, 0);
        if (pos != size) {
          throw PictureError("data after end of bitmap: " + std::to_string(size - pos) +
                             " bytes" + at(pos));
        }
        gaps.throw_if_any();
        return;

      case 2: {  // delta
        if (size - pos < 2) throw PictureError("truncated pixel data in a delta" + at(unit));
        const int dx = data[pos];
        const int dy = data[pos + 1];
        pos += 2;
        if (column + dx > kWidth || line + dy >= kHeight) {
          throw PictureError("delta leaves the picture: (" + std::to_string(dx) + ", " +
                             std::to_string(dy) + ") from column " + std::to_string(column) +
                             " of line " + std::to_string(line) + at(unit));
        }
        gaps.skip(line, column, line + dy, column + dx);
        line += dy;
        column += dx;
        break;
      }

      default: {  // absolute run
        const int count = second;
        const std::size_t stored = static_cast<std::size_t>(count) + (count % 2);
        check_room(count, unit);
        if (size - pos < stored) {
          throw PictureError("truncated pixel data in an absolute run of " +
                             std::to_string(count) + at(unit));
        }
        std::memcpy(row_start(line) + column, data.data() + pos, static_cast<std::size_t>(count));
        column += count;
        pos += stored;
        break;
      }
    }
  }
}

}  // namespace tessilon::rle8
