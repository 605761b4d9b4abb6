#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/FarmServerProcess.h"
#include "tests/support/TestHttp.h"

namespace orvo::test {

// A node of the test's farm-server database read and written around the game's client, as the
// server holds it. A failed request fails the test.
inline nlohmann::json readNode(const FarmServerProcess& server, const std::string& path) {
    const TestHttpResponse answer = testHttp("GET", server.authUrl(path));
    EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    return nlohmann::json::parse(answer.body, nullptr, false);
}

inline void writeNode(const FarmServerProcess& server, const std::string& path, const nlohmann::json& value) {
    const TestHttpResponse answer = testHttp("PUT", server.authUrl(path), value.dump());
    ASSERT_EQ(answer.status, 200) << path << ": " << answer.body;
}

}  // namespace orvo::test
