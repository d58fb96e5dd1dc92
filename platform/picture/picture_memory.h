// Memory for the pictures read at start-up: one block, in huge pages where
// the system gives them. Written page by page, 36 fresh pictures fault in
// some two thousand pages, which on a virtual machine costs more than
// decoding them; in huge pages they fault in four.
//
// The block belongs to the pictures read into it: each PictureRef it gives
// keeps the block mapped, so no picture can outlive its pixels, whoever
// drops the PictureMemory and whenever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/picture/picture.h"

namespace tessilon {

class PictureMemory {
 public:
  // Room for `bytes` of pixels, or more (room()); past it they come from the
  // heap. Without the block (no memory mapping to be had) everything comes
  // from the heap.
  explicit PictureMemory(std::size_t bytes);
  PictureMemory(const PictureMemory&) = delete;
  PictureMemory& operator=(const PictureMemory&) = delete;

  // The block's size in bytes: what was asked, rounded up to whole huge
  // pages; 0 without a block.
  std::size_t room() const;

  // Reads a picture record (read_picture_record) into the block; throws
  // PictureError as that does.
  PictureRef read(std::span<const std::uint8_t> record);

 private:
  struct Block;
  std::shared_ptr<Block> block_;
};

}  // namespace tessilon
