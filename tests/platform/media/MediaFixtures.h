#pragma once

#include <string>

#include <gtest/gtest.h>

inline std::string mediaFixture(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/media/" + name;
}

// A fresh file name in the test's scratch folder.
inline std::string scratchFile(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "/" + test->test_suite_name() + "_" + test->name() + "_" + name;
}
