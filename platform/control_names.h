// The names the window and its controls answer to: the window "Tessilon", the
// display box "Picture1" and the hidden holders "Image1" … "ImageN".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessilon {

// Also the source of the run-time errors that no control raises.
inline constexpr std::string_view kWindowName = "Tessilon";
inline constexpr std::string_view kDisplayBoxName = "Picture1";

std::string holder_name(int holder);

// N for "ImageN" with N in 1 … holder_count, written without leading zeros.
std::optional<int> holder_number(std::string_view name, int holder_count);

}  // namespace tessilon
