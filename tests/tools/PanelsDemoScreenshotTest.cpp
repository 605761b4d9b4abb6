#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/DisplayDemo.h"
#include "demo/PanelsDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenCheckRun.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;
using orvo::PanelsDemo;
using orvo::WindowsDemo;

// Runs the real binary headless once against a farm-server on loopback: one picture per shot.
TEST(PanelsDemoScreenshotTest, WritesAStageSizedPictureOfEveryPanelAndExitsCleanly) {
    const fs::path folder = fs::temp_directory_path() / ("farm-panels-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path base = folder / "panels.png";
    int exitCode = -1;
    {
        FarmServerProcess server;
        std::ostringstream command;
        command << '"' << FARM_BINARY_DIR << "/bin/farm\" --demo panels --headless --check-screens --screenshot " << base
                << " --game-server " << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
    }
    orvo::test::expectScreensPass((std::ostringstream() << std::ifstream(folder / "log.txt").rdbuf()).str(), orvo::test::exitCodeOf(exitCode));
    ASSERT_FALSE(PanelsDemo::shots().empty());
    for (const PanelsDemo::Shot& shot : PanelsDemo::shots()) {
        const fs::path file = WindowsDemo::screenshotFile(base, shot.name);
        ASSERT_TRUE(fs::exists(file)) << file << " was not written";
        const auto picture = platform::BitmapData::load(file.string());
        EXPECT_EQ(picture.width(), DisplayDemo::STAGE_WIDTH) << shot.name;
        EXPECT_EQ(picture.height(), DisplayDemo::STAGE_HEIGHT) << shot.name;
    }
    fs::remove_all(folder);
}

}  // namespace
