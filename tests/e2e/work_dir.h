// Where a test keeps its logs: a directory of its own, named after it.
#pragma once

#include <string>

namespace tessilon::e2e {

// The running test's directory under `base`, made if need be.
std::string work_dir_for_test(const std::string& base = TESSILON_E2E_WORK_DIR);

}  // namespace tessilon::e2e
