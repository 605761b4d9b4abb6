#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "net/NetManager.h"
#include "platform/net/HttpClient.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/TestHttp.h"

namespace orvo::test {

inline nlohmann::json loadNetFixture(const std::string& name) {
    std::ifstream in(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/player/net/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// A farm-server on loopback and a NetManager talking to it over the game's own HTTP client.
class NetServerTest : public ::testing::Test {
protected:
    std::unique_ptr<NetManager> makeClient(const std::string& baseUrl, const std::string& secret, int timeoutMs = 0) {
        NetManager::Config config;
        config.database.baseUrl = baseUrl;
        config.database.secret = secret;
        config.database.timeoutMs = timeoutMs;
        return std::make_unique<NetManager>(http, config);
    }
    void drain() { ASSERT_TRUE(http->runUntilIdle(10000)) << "requests still pending"; }
    // The database node as the server holds it, read around the game's client.
    nlohmann::json readNode(const std::string& path) { return test::readNode(server, path); }
    void writeNode(const std::string& path, const nlohmann::json& value) { test::writeNode(server, path, value); }
    // A player record whose id the database made, with this client's stamp taken.
    std::string startedPlayer(NetManager& client, const nlohmann::json& savedGame) {
        std::string id;
        client.createMe([&](const nlohmann::json& answer) { id = answer.value("name", ""); }, {}, savedGame);
        drain();
        EXPECT_FALSE(id.empty());
        client.findServerTime([](std::int32_t) {}, {}, id);
        drain();
        return id;
    }

    // "METHOD path status" of every request the server saw, sorted (connections may log out of
    // order). Stops the server, so the log is complete.
    std::vector<std::string> wireRequests() {
        // The client's kept-alive connections would hold the server's shutdown up: close them first.
        net.reset();
        http = std::make_shared<platform::HttpClient>();
        server.stop();
        std::ifstream in(requestLog);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("GET ", 0) == 0 || line.rfind("PUT ", 0) == 0 || line.rfind("POST ", 0) == 0 ||
                line.rfind("PATCH ", 0) == 0 || line.rfind("DELETE ", 0) == 0) {
                lines.push_back(line);
            }
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    void TearDown() override { std::filesystem::remove(requestLog); }

    static std::string freshLogPath() {
        static int count = 0;
        return (std::filesystem::temp_directory_path() /
                ("farm-net-requests-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".log"))
            .string();
    }
    static FarmServerOptions verboseServer(const std::string& logFile) {
        FarmServerOptions options;
        options.extraArgs = {"--verbose"};
        options.stderrFile = logFile;
        return options;
    }

    std::string requestLog = freshLogPath();
    FarmServerProcess server{verboseServer(requestLog)};
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    std::unique_ptr<NetManager> net = makeClient(server.baseUrl(), server.secret());
};

}  // namespace orvo::test
