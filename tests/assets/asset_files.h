// The committed frame pictures, as bytes and decoded, for the asset tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace tessilon::test {

std::filesystem::path committed_asset(int holder);  // assets/ImageN.bmp
std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path);
const Picture& committed_picture(int holder);  // decoded once, kept

// Holder of a frame: set 0 is Image18 … Image1, set 1 Image36 … Image19.
constexpr int holder_of(int set, int position) { return 18 * (set + 1) - position; }

}  // namespace tessilon::test
