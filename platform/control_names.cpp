/*
 * Builds holder names such as "Image5" and parses them back, accepting only the exact form
 * holder_name writes.
 */
#include "platform/control_names.h"

#include <charconv>

namespace tessilon {
namespace {
constexpr std::string_view kHolderPrefix = "Image";
}  // namespace

std::string holder_name(int holder) { return std::string(kHolderPrefix) + std::to_string(holder); }

std::optional<int> holder_number(std::string_view name, int holder_count) {
  if (!name.starts_with(kHolderPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kHolderPrefix.size());
  // Leading zeros are refused so that each number has exactly one name. For example, "Image07"
  // fails here, although from_chars would read it as 7.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (number < 1 || number > holder_count) return std::nullopt;
  return number;
}

}  // namespace tessilon
