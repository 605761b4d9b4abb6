/*
 * Repeats the main loading cases over real HTTP, with a server process and HttpTableFetcher in
 * place of the fixture fetcher. Each test serves one content folder, hands the server's JSON
 * address to load, which drives the client until the loader reports an end, and then checks the
 * result and the shared manager. Failures have to arrive as one message through the error
 * callback.
 */
#include "test_data_core_fixture.h"

#include "data/HttpTableFetcher.h"
#include "data/meta/Gain.h"
#include "data/meta/Lock.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FarmServerProcess.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::testing_support;

namespace {

std::string contentDir(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/data/core/" + name;
}

// Runs a load from a farm-server on loopback through the game's HTTP client.
class ServerLoading : public testing::Test {
protected:
    void TearDown() override { DataManager::current().clear(); }

    LoadResult load(const std::string& base, const std::string& lang = "ko") {
        LoadResult result;
        // The declaration order matters: locals are destroyed in reverse, so the loader goes
        // before the fetcher it uses, and the fetcher before its client.
        platform::HttpClient client(5000);
        HttpTableFetcher fetcher(client);
        LogCapture log;
        DataLoader loader(fetcher, base, DataManager::current(), testRegistry());
        loader.lang = lang;
        bool ended = false;
        // The callbacks capture locals by reference, which holds because the client is run only
        // inside this function.
        loader.start([&] { result.ratios.push_back(loader.ratio()); },
                     [&] {
                         result.completed = true;
                         ended = true;
                     },
                     [&](const std::string& message) {
                         result.errors.push_back(message);
                         ended = true;
                     });
        // Each answer asks for the next table, so the client may go idle between tables.
        for (int round = 0; round < 100 && !ended; ++round) client.runUntilIdle(2000);
        // The loop above is bounded, so a load that never ends returns with neither completion nor
        // an error, which the tests then report. The lines are copied out because the capture ends
        // with this function.
        result.logLines = log.lines;
        return result;
    }

    std::string jsonFolder(const FarmServerProcess& server) { return server.baseUrl() + "/0.1/json/"; }
};

TEST_F(ServerLoading, LoadsEveryTableAndLinksTheRelationRows) {
    FarmServerOptions options;
    options.contentDir = contentDir("basic");
    FarmServerProcess server(options);
    LoadResult result = load(jsonFolder(server));
    ASSERT_TRUE(result.completed);
    EXPECT_TRUE(result.errors.empty());
    // back() on an empty vector is undefined, so the test must stop here if no progress was
    // reported.
    ASSERT_FALSE(result.ratios.empty());
    EXPECT_DOUBLE_EQ(result.ratios.back(), 1.0);
    EXPECT_EQ(DataManager::current().getAllData<Lock>().size(), 3u);
    auto owner = DataManager::current().getData<TestOwner>(2);
    ASSERT_NE(owner, nullptr);
    ASSERT_EQ(owner->gains().size(), 3u);
    EXPECT_EQ(owner->gains()[0]->key(), "70_1");
    EXPECT_TRUE(result.logged("ERROR no class"));
}

TEST_F(ServerLoading, AMissingTableIsReportedAsAFailedRequest) {
    FarmServerOptions options;
    options.contentDir = contentDir("missing");
    FarmServerProcess server(options);
    LoadResult result = load(jsonFolder(server));
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(result.errors.size(), 1u);
    // The message names the file that failed, so a caller can tell which table is missing.
    EXPECT_NE(result.errors[0].find("absent.json"), std::string::npos);
}

TEST_F(ServerLoading, ATableThatIsNoArrayEndsTheLoad) {
    FarmServerOptions options;
    options.contentDir = contentDir("notarray");
    FarmServerProcess server(options);
    LoadResult result = load(jsonFolder(server));
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("tableA is not a JSON array"), std::string::npos);
}

TEST_F(ServerLoading, AServerThatIsGoneIsReportedNotWaitedFor) {
    FarmServerOptions options;
    options.contentDir = contentDir("abc");
    FarmServerProcess server(options);
    std::string base = jsonFolder(server);
    // The address is taken while the server runs; stopping it leaves a loopback address where
    // nothing answers. The first request then has to fail with an error that names dataDefs.json.
    server.stop();
    LoadResult result = load(base);
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("dataDefs.json"), std::string::npos);
}

}  // namespace
