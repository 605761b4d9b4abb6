// AdminManager against farm-server's gateway on a copy of the content: what each command sends and
// what the record and the caller learn of the answer.
#include "net/AdminManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppSettings.h"
#include "data/Data.h"
#include "data/meta/MapPreset.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/net/HttpClient.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/TestHttp.h"
#include "tests/support/InstalledRuntime.h"

namespace {

using nlohmann::json;
using orvo::AdminManager;
using orvo::NetCon;

constexpr const char* kCredential = "credential-of-the-admin-tests";

// The server is started with the same credential that manager() uses by default, so a test gets
// refused only when it passes another one. It serves the copied content, which keeps the edits
// made here out of the real tables.
FarmServerOptions serverOn(const ContentCopy& content) {
    FarmServerOptions options;
    options.contentDir = content.folder().string();
    options.extraArgs = {"--developer-credential", kCredential};
    return options;
}

// Runs the manager against a real server process. The order of the members matters: content comes
// before the server that is started on its folder, and http comes last so that it is destroyed
// first.
class AdminManagerTest : public ::testing::Test {
protected:
    void SetUp() override { processRuntime.install(runtime); }
    // The installed manager shares ownership of http. Dropping it here leaves the fixture with one
    // holder fewer, so the client can really go before the server when the members are destroyed.
    void TearDown() override {
        AdminManager::install(nullptr);
        NetCon::resetForTests();
        processRuntime.restore();
    }

    // Each call replaces the installed manager. Later steps of a test use AdminManager::current()
    // to keep the credential and the developer flag chosen here.
    AdminManager& manager(const std::string& credential = kCredential, bool developer = true) {
        AdminManager::install(std::make_unique<AdminManager>(
            http, AdminManager::Config{server.baseUrl() + AdminManager::GATEWAY_PATH, credential, developer}));
        return AdminManager::current();
    }
    NetCon::ErrorFunc recordFailure() {
        return [this](const NetCon::Failure& failure) { failures.push_back(failure.reason); };
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the expectations
    // after it still run.
    void finishRequests() { ASSERT_TRUE(http->runUntilIdle(10000)); }
    // Reads the table back from the server over a separate request, so a change counts only once
    // it is served. The rows hold their values as strings, hence "1102" and "-1" in the
    // comparisons. A missing row gives JSON null, which is how a removal is recognised.
    json servedPreset(const std::string& id) {
        const auto answer = testHttp("GET", server.baseUrl() + "/0.1/json/mapPresets.json");
        for (const auto& row : json::parse(answer.body)) {
            if (row["id"] == id) return row;
        }
        return nullptr;
    }

    std::shared_ptr<platform::AppRuntime> runtime =
        std::make_shared<platform::AppRuntime>(std::make_shared<platform::ManualClock>());
    orvo::test::InstalledRuntime processRuntime;
    ContentCopy content;
    FarmServerProcess server{serverOn(content)};
    // Goes before the server, so its kept-alive connections do not hold the server's threads.
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    std::vector<std::string> failures;
};

TEST_F(AdminManagerTest, ACreatedPresetTakesTheAnswersIdAndEveryChangeIsServed) {
    auto preset = orvo::MapPreset::make(0, "", 1, 0, "7_1", 30, 0, 1, -1, 0);
    int done = 0;
    manager().createAdminData(preset, [&] { ++done; }, recordFailure());
    finishRequests();
    EXPECT_EQ(done, 1);
    // The record was made with id 0 and takes its id from the answer. The update and the removal
    // below address the row by that id, so creation has to finish first.
    EXPECT_EQ(preset->id(), 1102);
    EXPECT_EQ(servedPreset("1102")["dirX"], "-1");

    preset->setGridY(4);
    AdminManager::current().updateAdminData(AdminManager::MAP_PRESETS, *preset, [&] { ++done; }, recordFailure());
    finishRequests();
    EXPECT_EQ(servedPreset("1102")["gridY"], "4");

    // The preset stands at gridX 30, and a move of 1 along "x" makes the server give 31.
    AdminManager::current().moveMapTiles([&] { ++done; }, 30, "x", 1, recordFailure());
    finishRequests();
    EXPECT_EQ(servedPreset("1102")["gridX"], "31");

    AdminManager::current().removeData(*preset, [&] { ++done; }, recordFailure());
    finishRequests();
    EXPECT_EQ(servedPreset("1102"), nullptr);
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(failures.empty());
}

TEST_F(AdminManagerTest, RefusalsReachTheErrorFunctionAndLeaveTheRecordAlone) {
    auto preset = orvo::MapPreset::make(0, "", 1, 0, "7_1", 30, 0);
    manager("not-the-credential").createAdminData(preset, [] { ADD_FAILURE() << "completed"; }, recordFailure());
    finishRequests();
    EXPECT_EQ(preset->id(), 0);

    // A record that is no map preset names no table, which the gateway refuses.
    manager().createAdminData(std::make_shared<orvo::Data>(5, "다른 것"), {}, recordFailure());
    finishRequests();
    EXPECT_EQ(AdminManager::tableNameOf(orvo::Data(5, "x")), "");

    // The id of a removed preset is no longer there.
    AdminManager::current().removeData(*orvo::MapPreset::make(99999, "", 1, 0, "7_1", 0, 0), {}, recordFailure());
    finishRequests();
    // Requests are finished one at a time, so the reasons arrive in the order of the calls: wrong
    // credential, no table, no such id. Only the last is reported as "check".
    EXPECT_EQ(failures, (std::vector<std::string>{"error", "error", "check"}));
}

TEST_F(AdminManagerTest, OutsideADeveloperRunNoCommandIsSent) {
    auto preset = orvo::MapPreset::make(0, "", 1, 0, "7_1", 30, 0);
    manager(kCredential, false).createAdminData(preset, [] { ADD_FAILURE() << "completed"; }, recordFailure());
    AdminManager::current().removeData(*preset, {}, recordFailure());
    // Nothing is run to completion before these checks: the refusal reaches the error function
    // within the call itself, and no request is left waiting in the client.
    EXPECT_EQ(http->pendingCount(), 0u);
    EXPECT_EQ(failures, (std::vector<std::string>{AdminManager::DEVELOPER_RUN_ONLY, AdminManager::DEVELOPER_RUN_ONLY}));
}

TEST(AdminManagerConfig, TheGatewayFollowsTheGameServerAndTheCredentialTheDeveloperRun) {
    orvo::AppSettings settings;
    settings.gameServer = "http://game.example:8080/";
    settings.developerCredential = "c";
    const auto normal = AdminManager::configFrom(settings);
    // The server setting ends in a slash, and the joined path must still have just one there.
    EXPECT_EQ(normal.gatewayUrl, "http://game.example:8080/0.1/Amfphp/");
    // Having a credential doesn't make a developer run; only the separate setting does.
    EXPECT_FALSE(normal.developer);
    settings.developer = true;
    EXPECT_TRUE(AdminManager::configFrom(settings).developer);
    EXPECT_EQ(AdminManager::configFrom(settings).credential, "c");
}

}  // namespace
