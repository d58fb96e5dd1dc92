// The committed frame pictures, as bytes and decoded, for the asset tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/frame_numbering.h"
#include "platform/picture/picture.h"

namespace tessilon::test {

std::filesystem::path committed_asset(int holder);  // assets/ImageN.bmp
std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path);
const Picture& committed_picture(int holder);  // decoded once, kept

}  // namespace tessilon::test
