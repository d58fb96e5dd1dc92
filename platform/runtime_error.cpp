/*
 * Formats a run-time error as one line: number, optional source, then description.
 */
#include "platform/platform.h"

namespace tessilon {

std::string RuntimeError::message() const {
  std::string text = "Run-time error " + std::to_string(static_cast<int>(number));
  if (!source.empty()) text += " in " + source;
  return text + ": " + description;
}

}  // namespace tessilon
