/*
 * Runs a farm server as a member of the test fixture and gives tests one-line HTTP calls against
 * its database paths. The verb helpers all pass through request, which lets server.authUrl build
 * the address, so a test names just the path. read builds on get and adds the status check and the
 * parsing. isJsonError stands outside the class and takes a finished answer, so it also serves
 * tests that call testHttp themselves.
 */
#pragma once

#include "tests/support/FarmServerProcess.h"
#include "tests/support/TestHttp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

// A fresh server per test and short helpers for database requests with the right secret.
class ServerTest : public ::testing::Test {
protected:
    // The server is built here, before the body of a derived constructor or SetUp runs. Whatever
    // the options refer to, such as a content folder, must therefore exist when they are passed
    // in.
    explicit ServerTest(FarmServerOptions options = {}) : server(std::move(options)) {}

    TestHttpResponse request(const std::string& method, const std::string& path, const std::string& body = "",
                             const std::map<std::string, std::string>& headers = {}) {
        return testHttp(method, server.authUrl(path), body, headers);
    }
    TestHttpResponse get(const std::string& path) { return request("GET", path); }
    TestHttpResponse put(const std::string& path, const std::string& body) { return request("PUT", path, body); }
    TestHttpResponse post(const std::string& path, const std::string& body) { return request("POST", path, body); }
    // Travels as a POST with the override header, so tests using it exercise the server's override
    // handling, not a literal PATCH request.
    TestHttpResponse patch(const std::string& path, const std::string& body) {
        return request("POST", path, body, {{"X-HTTP-Method-Override", "PATCH"}});
    }
    TestHttpResponse del(const std::string& path) { return request("DELETE", path); }

    // The parsed answer of a GET that must succeed.
    nlohmann::json read(const std::string& path) {
        // A wrong status is recorded without ending the test, since a function returning a value
        // cannot use ASSERT. Parsing with exceptions off turns a malformed body into a discarded
        // value, so the caller's comparison fails instead of throwing.
        const auto answer = get(path);
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    static std::string fixtureText(const std::string& name) {
        // Binary mode keeps the bytes as they are, which lets a test compare the text with a
        // response body exactly.
        std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/server/" + name, std::ios::binary);
        EXPECT_TRUE(in.good()) << "missing fixture " << name;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    FarmServerProcess server;
};

// An error answer: the status and a JSON body {"error": "..."}.
inline ::testing::AssertionResult isJsonError(const TestHttpResponse& answer, int status) {
    if (answer.status != status) {
        return ::testing::AssertionFailure() << "status " << answer.status << " instead of " << status << ", body " << answer.body;
    }
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    // The order matters: on a const object, operator[] may only be used with a key that exists, so
    // contains has to come first. A body that did not parse is no object and stops at the first
    // check.
    if (!body.is_object() || !body.contains("error") || !body["error"].is_string()) {
        return ::testing::AssertionFailure() << "body is not {\"error\": text}: " << answer.body;
    }
    return ::testing::AssertionSuccess();
}
