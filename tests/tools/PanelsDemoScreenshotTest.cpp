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

// One colour of each shot where its panel shows a part of its own: the detail bar's blue move button,
// the buttons' orange, the sow panel's green start, the time bar's blue, the repair hammer's disc, the
// obstacle tool's blade, the move mode's green tick, the floating text's dark band. (The screen check
// has drawn each pop-over with and without itself, and checked its layout.)
struct PanelProbe {
    const char* shot;
    int x;
    int y;
    std::uint32_t rgb;
};
constexpr std::uint32_t kMoveBlue = 0x2E86DE;
constexpr std::uint32_t kButtonOrange = 0xE8772E;
const PanelProbe kProbes[] = {
    {"field-bar", 350, 340, kMoveBlue},         {"ripe-field-bar", 350, 340, kMoveBlue},
    {"tree-bar", 350, 340, kMoveBlue},          {"animal-bar", 805, 390, kButtonOrange},
    {"sow", 925, 235, 0x57A63A},                {"animal-feed", 805, 390, kButtonOrange},
    {"construction", 650, 375, 0xB75C30},       {"skip-construction", 545, 400, 0x0066CC},
    {"skip-ginseng", 715, 440, kButtonOrange},  {"repair", 605, 340, 0xF39C12},
    {"obstacle", 670, 225, 0xCFD8DC},           {"pet-feed", 1000, 470, kButtonOrange},
    {"pet-house", 545, 420, kButtonOrange},     {"moving", 425, 450, 0x43A047},
    {"floating-text", 437, 322, 0x3E5F2A},
};

// Runs the real binary headless once against a farm-server on loopback: one picture per shot, each
// checked by the game as it was taken, each showing its panel's colour.
TEST(PanelsDemoScreenshotTest, WritesAStageSizedPictureOfEveryPanelAndExitsCleanly) {
    const fs::path folder = fs::temp_directory_path() / ("farm-panels-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path base = folder / "panels.png";
    int exitCode = -1;
    {
        FarmServerProcess server;
        std::ostringstream command;
        command << '"' << FARM_BINARY_DIR << "/bin/farm\" --demo panels --headless --check-screens --screenshot "
                << base
                << " --game-server " << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
                << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
        exitCode = std::system(command.str().c_str());
    }
    orvo::test::expectScreensPass(orvo::test::readLog(folder / "log.txt"), orvo::test::exitCodeOf(exitCode));
    ASSERT_FALSE(PanelsDemo::shots().empty());
    for (const PanelsDemo::Shot& shot : PanelsDemo::shots()) {
        const fs::path file = WindowsDemo::screenshotFile(base, shot.name);
        ASSERT_TRUE(fs::exists(file)) << file << " was not written";
        const auto picture = platform::BitmapData::load(file.string());
        EXPECT_EQ(picture.width(), DisplayDemo::STAGE_WIDTH) << shot.name;
        EXPECT_EQ(picture.height(), DisplayDemo::STAGE_HEIGHT) << shot.name;
    }
    ASSERT_EQ(std::size(kProbes), PanelsDemo::shots().size()) << "every shot has its probe";
    for (const PanelProbe& probe : kProbes) {
        const auto picture = platform::BitmapData::load(WindowsDemo::screenshotFile(base, probe.shot).string());
        EXPECT_EQ(picture.getPixel(probe.x, probe.y), probe.rgb) << std::hex << probe.shot;
    }
    fs::remove_all(folder);
}

}  // namespace
