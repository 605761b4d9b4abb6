#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/DisplayDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;
using orvo::WindowsDemo;

const char* const WINDOWS[] = {"alert", "confirm", "cost", "word", "levelup"};

// Runs the real binary headless once against a farm-server on loopback and keeps every picture.
class WindowsDemoScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("farm-windows-shot-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        base = folder / "windows.png";
        FarmServerProcess server;
        std::ostringstream command;
        command << '"' << FARM_BINARY_DIR << "/bin/farm\" --demo windows --headless --screenshot " << base
                << " --game-server " << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
        for (const char* window : WINDOWS) {
            const fs::path file = WindowsDemo::screenshotFile(base, window);
            if (fs::exists(file)) shots[window] = platform::BitmapData::load(file.string());
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static inline fs::path folder;
    static inline fs::path base;
    static inline int exitCode = -1;
    static inline std::map<std::string, platform::BitmapData> shots;
};

// One run of the binary serves every check (CTest runs each test in a process of its own, and the
// tour takes several seconds).
TEST_F(WindowsDemoScreenshotTest, WritesOnePictureOfEachWindowOverTheDimmedScene) {
    EXPECT_EQ(exitCode, 0);
    for (const char* window : WINDOWS) {
        ASSERT_TRUE(shots.count(window)) << window << " was not written";
        EXPECT_EQ(shots[window].width(), DisplayDemo::STAGE_WIDTH) << window;
        EXPECT_EQ(shots[window].height(), DisplayDemo::STAGE_HEIGHT) << window;
    }
    // The sky in the lower corner stays uncovered by every window; the backdrop darkens it.
    for (const auto& [window, shot] : shots) {
        const std::uint32_t rgb = shot.getPixel(4, DisplayDemo::STAGE_HEIGHT - 4);
        EXPECT_LT((rgb >> 16) & 0xFF, (DisplayDemo::STAGE_COLOR >> 16) & 0xFF) << window;
        EXPECT_LT(rgb & 0xFF, DisplayDemo::STAGE_COLOR & 0xFF) << window;
    }
    for (auto first = shots.begin(); first != shots.end(); ++first)
        for (auto second = std::next(first); second != shots.end(); ++second) {
            int differing = 0;
            for (int y = 0; y < DisplayDemo::STAGE_HEIGHT; y += 8)
                for (int x = 0; x < DisplayDemo::STAGE_WIDTH; x += 8)
                    if (first->second.getPixel(x, y) != second->second.getPixel(x, y)) ++differing;
            EXPECT_GT(differing, 100) << first->first << " and " << second->first << " look alike";
        }
}

}  // namespace
