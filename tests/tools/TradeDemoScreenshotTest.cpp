#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/TradeDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/DatabaseNode.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/tools/PictureDifference.h"

namespace {

namespace fs = std::filesystem;
using orvo::TradeDemo;

constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 720;

// The real binary's trade demo, headless against one farm-server on loopback, in a data folder of its
// own. The demo looks over each screen's display tree before its picture (every text inside its box,
// the window on the screen, the step's result shown) and fails the run when one is not right.
class TradeDemoScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("farm-trade-shot-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        server = std::make_unique<FarmServerProcess>();
        const fs::path base = folder / "trade.png";
        std::ostringstream command;
        command << "FARM_DB_SECRET=" << server->secret() << " \"" << FARM_BINARY_DIR
                << "/bin/farm\" --demo trade --headless --screenshot " << base << " --game-server "
                << server->baseUrl() << " --database " << server->baseUrl() << " --data-dir " << (folder / "data")
                << " --assets " << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt")
                << " 2>&1";
        exitCode = std::system(command.str().c_str());
        std::ostringstream text;
        text << std::ifstream(folder / "log.txt").rdbuf();
        log = text.str();
        for (const std::string& screen : TradeDemo::screenNames()) {
            const fs::path file = orvo::WindowsDemo::screenshotFile(base, screen);
            if (fs::exists(file)) shots[screen] = platform::BitmapData::load(file.string());
        }
    }
    static void TearDownTestSuite() {
        server.reset();
        fs::remove_all(folder);
    }

    static inline fs::path folder;
    static inline std::unique_ptr<FarmServerProcess> server;
    static inline int exitCode = -1;
    static inline std::string log;
    static inline std::map<std::string, platform::BitmapData> shots;
};

// One picture of each step, each showing something of its own, and no step found wanting. A
// purchase changes one cell of the stall, so a few dozen samples already tell two pictures apart.
TEST_F(TradeDemoScreenshotTest, WritesOnePictureOfEachTradeScreenAsAPlayerOpensIt) {
    EXPECT_EQ(exitCode, 0) << log;
    EXPECT_EQ(log.find("trade demo:"), std::string::npos) << log;
    for (const std::string& screen : TradeDemo::screenNames()) {
        ASSERT_TRUE(shots.count(screen)) << screen << " was not written";
        EXPECT_EQ(shots[screen].width(), kStageWidth) << screen;
        EXPECT_EQ(shots[screen].height(), kStageHeight) << screen;
    }
    for (auto first = shots.begin(); first != shots.end(); ++first)
        for (auto second = std::next(first); second != shots.end(); ++second)
            EXPECT_GT(differingSamples(first->second, second->second), 30)
                << first->first << " and " << second->first << " look alike";
}

// What the player's taps did is on the database: the listing posted, the sold one collected, the
// advert posted with the stall's goods, and the neighbour's eggs sold to the player.
TEST_F(TradeDemoScreenshotTest, TheTradesOfTheTourAreStored) {
    const nlohmann::json stall = orvo::test::readNode(*server, "/sellingLogs/" + std::string(orvo::GameTour::PLAYER_ID) + ".json");
    ASSERT_TRUE(stall.is_object());
    EXPECT_EQ(stall.size(), 2u) << "one listing posted, the sold one collected: " << stall.dump();
    const nlohmann::json advert = orvo::test::readNode(*server, "/adverLogs/" + std::string(orvo::GameTour::PLAYER_ID) + ".json");
    ASSERT_TRUE(advert.is_object());
    EXPECT_EQ(advert["sellings"].size(), 2u);
    const nlohmann::json bought =
        orvo::test::readNode(*server, "/sellingLogs/" + std::string(TradeDemo::NEIGHBOUR_ID) + "/-Nlisting00000000011.json");
    EXPECT_EQ(bought["qty"], 0);
    EXPECT_EQ(bought["buyer"], orvo::GameTour::PLAYER_ID);
}

}  // namespace
