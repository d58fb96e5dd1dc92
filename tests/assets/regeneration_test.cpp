// The committed pictures are the drawing tool's output, byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/assets/asset_files.h"

namespace tessilon::test {
namespace {

// Makes a fresh folder under the system temporary directory, and on destruction removes it with
// all its contents, even when the test fails.
class TempFolder {
 public:
  TempFolder() {
    // The folder is named by the steady clock's tick count, so runs started at different ticks get
    // different folders.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() / ("draw_frames_" + std::to_string(stamp));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // Removal errors are swallowed so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(Regeneration, DrawingToolRewritesTheCommittedPicturesExactly) {
  TempFolder out;
  // Both paths are quoted so that spaces in them survive the shell.
  const std::string command = "\"" + std::string(TESSILON_DRAW_FRAMES) + "\" \"" + out.path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    const auto fresh = out.path() / picture_file_name(holder);
    ASSERT_TRUE(std::filesystem::exists(fresh)) << fresh;
    EXPECT_TRUE(file_bytes(fresh) == file_bytes(committed_asset(holder))) << holder_name(holder);
  }
  // The tool must leave exactly 36 entries in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), {}), 36);
}

}  // namespace
}  // namespace tessilon::test
