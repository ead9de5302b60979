// A folder of the running test's own in the temporary directory: named after the kind of
// folder, the process and the test, so that tests run side by side (ctest -j) never share
// one and a folder left by an aborted run is emptied before use.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace zelloran::testing {

// "zelloran-<kind>-<pid>-<suite>-<test>" in the temporary directory, removed if it is
// there; the caller creates it (or copies into it).
inline std::filesystem::path TestFolder(const std::string& kind) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised suites and tests have a '/' in their names.
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  std::replace(name.begin(), name.end(), '/', '-');
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zelloran-" + kind + "-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace zelloran::testing
