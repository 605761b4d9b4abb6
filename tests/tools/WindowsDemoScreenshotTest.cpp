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
#include "ui/celebration/LevelUpWindow.h"
#include "ui/symbol/LevelUpGainSymbol.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;
using orvo::WindowsDemo;

const char* const WINDOWS[] = {"alert", "confirm", "cost", "word", "levelup", "market"};

// The fill of the generated button back; nothing else on these screens has it.
constexpr std::uint32_t kButtonFill = 0xE8772E;

bool isButtonFill(std::uint32_t rgb) { return rgb == kButtonFill; }
bool isDark(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40; }

// Pixels in [left, right) x [top, bottom) that pass the check.
int countPixels(const platform::BitmapData& shot, int left, int top, int right, int bottom,
                bool (*check)(std::uint32_t)) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (check(shot.getPixel(x, y))) ++count;
    return count;
}

// Runs the real binary headless once against a farm-server on loopback, each screen checked, and keeps
// every picture.
class WindowsDemoScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("farm-windows-shot-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        base = folder / "windows.png";
        FarmServerProcess server;
        std::ostringstream command;
        command << '"' << FARM_BINARY_DIR << "/bin/farm\" --demo windows --headless --check-screens --screenshot "
                << base
                << " --game-server " << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
        log = orvo::test::readLog(folder / "log.txt");
        for (const char* window : WINDOWS) {
            const fs::path file = WindowsDemo::screenshotFile(base, window);
            if (fs::exists(file)) shots[window] = platform::BitmapData::load(file.string());
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static inline fs::path folder;
    static inline fs::path base;
    static inline int exitCode = -1;
    static inline std::string log;
    static inline std::map<std::string, platform::BitmapData> shots;
};

// One run of the binary serves every check (CTest runs each test in a process of its own, and the
// tour takes several seconds).
TEST_F(WindowsDemoScreenshotTest, WritesOnePictureOfEachWindowOverTheDimmedScene) {
    orvo::test::expectScreensPass(log, orvo::test::exitCodeOf(exitCode));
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
        for (auto second = std::next(first); second != shots.end(); ++second)
            EXPECT_GT(differingSamples(first->second, second->second), 100)
                << first->first << " and " << second->first << " look alike";

    // The level-up window's buttons stand inside its back, and its reward amounts (black text) show
    // with no button over them.
    const platform::BitmapData& levelUp = shots["levelup"];
    const int width = DisplayDemo::STAGE_WIDTH, height = DisplayDemo::STAGE_HEIGHT;
    const int backLeft = (width - orvo::LevelUpWindow::CONTENT_WIDTH) / 2;
    const int backRight = backLeft + orvo::LevelUpWindow::CONTENT_WIDTH;
    const int rewardsTop = (height - orvo::LevelUpWindow::CONTENT_HEIGHT) / 2 + orvo::LevelUpWindow::REWARDS_Y;
    const int rewardsBottom = rewardsTop + orvo::LevelUpGainSymbol::HEIGHT;
    EXPECT_GT(countPixels(levelUp, backLeft, 0, backRight, height, isButtonFill), 0) << "the buttons are drawn";
    EXPECT_EQ(countPixels(levelUp, 0, 0, backLeft, height, isButtonFill), 0) << "a button stands out on the left";
    EXPECT_EQ(countPixels(levelUp, backRight, 0, width, height, isButtonFill), 0) << "a button stands out on the right";
    EXPECT_EQ(countPixels(levelUp, backLeft, rewardsTop, backRight, rewardsBottom, isButtonFill), 0)
        << "a button covers the rewards";
    EXPECT_GT(countPixels(levelUp, backLeft, rewardsTop, backRight, rewardsBottom, isDark), 100)
        << "the reward amounts show";
}

}  // namespace
