// Memory for the pictures read at start-up: one block, in huge pages where
// the system gives them. Written page by page, 36 fresh pictures fault in
// some two thousand pages, which on a virtual machine costs more than
// decoding them; in huge pages they fault in four.
#pragma once

#include <cstddef>
#include <memory_resource>

namespace tessilon {

class PictureMemory {
 public:
  // Room for `bytes`; more is taken from the heap. Without the block (no
  // memory mapping to be had) everything comes from the heap.
  explicit PictureMemory(std::size_t bytes);
  ~PictureMemory();
  PictureMemory(const PictureMemory&) = delete;
  PictureMemory& operator=(const PictureMemory&) = delete;

  // Gives memory until this object goes; frees nothing before. Whatever
  // takes pixels from it must be gone first.
  std::pmr::memory_resource* resource() { return &pool_; }

 private:
  struct Block {
    void* mapping = nullptr;  // what to unmap; nullptr for no block
    std::size_t mapped = 0;
    void* start = nullptr;  // on a huge page's boundary
    std::size_t size = 0;
  };
  static Block map_block(std::size_t bytes);
  explicit PictureMemory(Block block);

  Block block_;
  std::pmr::monotonic_buffer_resource pool_;
};

}  // namespace tessilon
