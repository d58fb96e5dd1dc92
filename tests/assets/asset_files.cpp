/*
 * Locates the committed frame pictures by holder, reads a file's bytes whole, and decodes each
 * picture at most once, keeping it for the rest of the process.
 */
#include "tests/assets/asset_files.h"

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "platform/picture/bmp_rle8.h"

namespace tessilon::test {

std::filesystem::path committed_asset(int holder) {
  return std::filesystem::path(TESSILON_SOURCE_ASSETS) / picture_file_name(holder);
}

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Picture& committed_picture(int holder) {
  // Indexed by holder, so holders 0 to 36 fit; at() throws for any other.
  static std::array<std::unique_ptr<Picture>, 37> cache;
  auto& slot = cache.at(static_cast<std::size_t>(holder));
  if (!slot) slot = std::make_unique<Picture>(read_bmp(file_bytes(committed_asset(holder))));
  return *slot;
}

}  // namespace tessilon::test
