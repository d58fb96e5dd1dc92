/*
 * Builds base/Suite.Test from googletest's running test, or base/outside-a-test outside one, and
 * creates it with any missing parents; an existing directory is reused.
 */
#include "tests/e2e/work_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessilon::e2e {

std::string work_dir_for_test(const std::string& base) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "outside-a-test";
  if (info != nullptr) name = std::string(info->test_suite_name()) + "." + info->name();
  const std::filesystem::path dir = std::filesystem::path(base) / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace tessilon::e2e
