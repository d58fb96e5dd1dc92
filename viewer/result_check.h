// Every platform operation that gives a result code is checked; a failure
// goes to the run-time error handler.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tessilon {

inline void CheckResult(Platform& platform, ResultCode code, std::string_view source,
                        std::string_view operation) {
  if (!failed(code)) return;
  platform.raise_error({ErrorNumber::kOperationFailed, std::string(source),
                        std::string(operation) + " failed (result code " + std::to_string(code) + ")"});
}

}  // namespace tessilon
