#include "platform/picture/picture_memory.h"

#include <sys/mman.h>

#include <deque>
#include <memory_resource>

#include "platform/picture/bmp_rle8.h"

namespace tessilon {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t round_up(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// The mapping under the block, unmapped when it goes.
class Mapping {
 public:
  explicit Mapping(std::size_t bytes) {
    // One huge page more than needed, so that the block can start on a huge
    // page's boundary.
    const std::size_t size = round_up(bytes, kHugePage);
    void* mapping = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return;
    mapping_ = mapping;
    mapped_ = size + kHugePage;
    start_ = reinterpret_cast<void*>(
        round_up(reinterpret_cast<std::uintptr_t>(mapping), kHugePage));
    size_ = size;
    // Only advice: where huge pages are off, the block has ordinary pages.
    // With the kernel's default defrag setting ("madvise") a fault here may
    // stall while the kernel compacts memory to free a huge page; on a
    // fragmented machine that can cost more than the ordinary pages would.
    madvise(start_, size_, MADV_HUGEPAGE);
  }
  ~Mapping() {
    if (mapping_ != nullptr) munmap(mapping_, mapped_);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  void* start() const { return start_; }
  std::size_t size() const { return size_; }

 private:
  void* mapping_ = nullptr;  // nullptr for no block
  std::size_t mapped_ = 0;
  void* start_ = nullptr;  // on a huge page's boundary
  std::size_t size_ = 0;
};

}  // namespace

// Members go in reverse order: the pictures, then the pool, then the mapping.
struct PictureMemory::Block {
  explicit Block(std::size_t bytes) : mapping(bytes), pool(mapping.start(), mapping.size()) {}

  Mapping mapping;
  std::pmr::monotonic_buffer_resource pool;
  std::deque<Picture> pictures;  // a deque: a picture never moves once read
};

PictureMemory::PictureMemory(std::size_t bytes) : block_(std::make_shared<Block>(bytes)) {}

std::size_t PictureMemory::room() const { return block_->mapping.size(); }

PictureRef PictureMemory::read(std::span<const std::uint8_t> record) {
  const Picture& picture = block_->pictures.emplace_back(read_picture_record(record, &block_->pool));
  return PictureRef(block_, &picture);
}

}  // namespace tessilon
