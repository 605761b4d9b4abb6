/*
 * Runs the map demo once against a server of its own and compares the three pictures it writes.
 * The log and exit code are judged first, then each picture's presence and size, and last whether
 * the pictures differ from one another. Everything happens in one temporary folder, removed at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/DisplayDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/tools/PictureDifference.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;

// The real binary's map demo, headless against a farm-server on loopback, each screen checked: the
// starting farm, a field of it in move mode and the level-30 farm, each its own picture.
TEST(MapDemoScreenshotTest, WritesTheStartingFarmItsMoveModeAndTheLevel30Farm) {
    const fs::path folder = fs::temp_directory_path() / ("farm-map-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path base = folder / "map.png";
    int exitCode = -1;
    {
        // The server must outlive the demo, which talks to it throughout std::system; the block
        // then ends its life before the results are examined.
        FarmServerProcess server;
        std::ostringstream command;
        command << '"' << FARM_BINARY_DIR << "/bin/farm\" --demo map --headless --check-screens --screenshot " << base
                << " --game-server " << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
    }
    orvo::test::expectScreensPass(orvo::test::readLog(folder / "log.txt"), orvo::test::exitCodeOf(exitCode));
    std::map<std::string, platform::BitmapData> shots;
    for (const char* farm : {"start", "moving", "level30"}) {
        // The base path is the one given to --screenshot; screenshotFile derives each screen's own
        // file from it.
        const fs::path file = orvo::WindowsDemo::screenshotFile(base, farm);
        ASSERT_TRUE(fs::exists(file)) << file.filename() << " was not written";
        shots[farm] = platform::BitmapData::load(file.string());
        EXPECT_EQ(shots[farm].width(), DisplayDemo::STAGE_WIDTH) << farm;
        EXPECT_EQ(shots[farm].height(), DisplayDemo::STAGE_HEIGHT) << farm;
    }
    // Two different farms must differ in more than 100 samples, while move mode changes the same
    // farm, so a single differing sample is enough there.
    EXPECT_GT(differingSamples(shots["start"], shots["level30"]), 100) << "the level-30 farm is another farm";
    EXPECT_GT(differingSamples(shots["start"], shots["moving"]), 0) << "the moved field and its panel";
    fs::remove_all(folder);
}

}  // namespace
