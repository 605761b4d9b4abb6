/*
 * Starts the farm binary once for the whole suite, in its display demo, and tests the one picture
 * it leaves behind. The suite set-up fills a shared folder, exit code and bitmap; the tests only
 * read them, so their order does not matter. Probed points are largely computed from DisplayDemo's
 * constants, so moving a mark, strip or banner there moves its probe too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/DisplayDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/ScreenCheckRun.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;

// Runs the real binary headless once, its screen checked, and keeps its screenshot for every check.
class DemoScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Ids get reused, so a leftover folder of the same name is deleted first.
        folder = fs::temp_directory_path() / ("farm-demo-shot-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path shotFile = folder / "display.png";
        std::ostringstream command;
        // Streaming an fs::path puts it in double quotes, which the shell reads as one word. Only
        // the binary's path, put together from plain strings, needs its quotes written out.
        command << '"' << FARM_BINARY_DIR
                << "/bin/farm\" --demo display --headless --after 0.5 --check-screens --screenshot "
                << shotFile << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
        // With no picture on disk, shot stays default-built, which is why the pixel tests assert
        // on isEmpty before they probe.
        if (fs::exists(shotFile)) shot = platform::BitmapData::load(shotFile.string());
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static std::uint32_t rgbAt(int x, int y) { return shot.getPixel(x, y); }

    static std::string log() { return orvo::test::readLog(folder / "log.txt"); }

    static inline fs::path folder;
    static inline int exitCode = -1;
    static inline platform::BitmapData shot;
};

TEST_F(DemoScreenshotTest, WritesAStageSizedPictureAndExitsCleanly) {
    // This is the raw result of std::system, on POSIX a wait status: an exit code of 1 arrives as
    // 256, while 0 stays 0.
    EXPECT_EQ(exitCode, 0) << log();
    orvo::test::expectScreensPass(log(), orvo::test::exitCodeOf(exitCode));
    EXPECT_EQ(shot.width(), DisplayDemo::STAGE_WIDTH);
    EXPECT_EQ(shot.height(), DisplayDemo::STAGE_HEIGHT);
}

struct ColorCase {
    const char* what;
    int x;
    int y;
    std::uint32_t rgb;
};

TEST_F(DemoScreenshotTest, KnownPointsHaveTheirColours) {
    ASSERT_FALSE(shot.isEmpty());
    const int markMiddle = DisplayDemo::MARK_Y + DisplayDemo::MARK_SIZE / 2;
    const ColorCase cases[] = {
        {"sky in the top-left corner", 4, 4, DisplayDemo::STAGE_COLOR},
        {"red mark", DisplayDemo::MARK_X + 5, markMiddle, DisplayDemo::MARK_COLOR},
        {"strip inside its mask", DisplayDemo::STRIP_X + 10, markMiddle, DisplayDemo::STRIP_COLOR},
        {"strip cut off by its mask", DisplayDemo::STRIP_X + DisplayDemo::MASK_WIDTH + 20, markMiddle,
         DisplayDemo::STAGE_COLOR},
        {"banner corner", DisplayDemo::BANNER_X + 3, DisplayDemo::BANNER_Y + 3, 0xFFFFFF},
    };
    for (const ColorCase& c : cases) EXPECT_EQ(rgbAt(c.x, c.y), c.rgb) << c.what;
}

TEST_F(DemoScreenshotTest, BannerShowsDarkHangulStrokes) {
    ASSERT_FALSE(shot.isEmpty());
    int dark = 0;
    // Shifting by 16 leaves the red byte of 0xRRGGBB, enough to part dark strokes from the white
    // ground: 0xFFFFFF gives 255, which is not below 128.
    for (int y = DisplayDemo::BANNER_Y; y < DisplayDemo::BANNER_Y + DisplayDemo::BANNER_HEIGHT; ++y)
        for (int x = DisplayDemo::BANNER_X; x < DisplayDemo::BANNER_X + DisplayDemo::BANNER_WIDTH; ++x)
            if (((rgbAt(x, y) >> 16) & 0xFF) < 0x80) ++dark;
    // Thirteen glyphs at 34 px leave thousands of stroke pixels; a missing face would leave none.
    EXPECT_GT(dark, 2000);
}

TEST_F(DemoScreenshotTest, FarmGroundIsDrawnFromTheTileAtlas) {
    ASSERT_FALSE(shot.isEmpty());
    // The ground's front corner lies well inside the grid: no sky shows there.
    EXPECT_NE(rgbAt(640, 560), DisplayDemo::STAGE_COLOR);
}

}  // namespace
