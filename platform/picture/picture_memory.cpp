#include "platform/picture/picture_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace tessilon {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t round_up(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

}  // namespace

PictureMemory::Block PictureMemory::map_block(std::size_t bytes) {
  // One huge page more than needed, so that the block can start on a huge
  // page's boundary.
  const std::size_t size = round_up(bytes, kHugePage);
  void* mapping = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return {};
  void* start = reinterpret_cast<void*>(
      round_up(reinterpret_cast<std::uintptr_t>(mapping), kHugePage));
  // Only advice: where huge pages are off, the block has ordinary pages.
  madvise(start, size, MADV_HUGEPAGE);
  return {mapping, size + kHugePage, start, size};
}

PictureMemory::PictureMemory(std::size_t bytes) : PictureMemory(map_block(bytes)) {}

PictureMemory::PictureMemory(Block block) : block_(block), pool_(block.start, block.size) {}

PictureMemory::~PictureMemory() {
  pool_.release();
  if (block_.mapping != nullptr) munmap(block_.mapping, block_.mapped);
}

}  // namespace tessilon
