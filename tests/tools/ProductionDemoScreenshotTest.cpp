#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/DisplayDemo.h"
#include "demo/ProductionDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/tools/PictureDifference.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;
using orvo::ProductionDemo;

// One colour of each window where it shows a control or card of its own: the buttons' orange and
// greens, the wheel's red start, the cards' cream, the reward window's close button (its rewards and
// its button still come in while it is pictured). (The screen check has drawn each window with and
// without itself, and checked its layout.)
struct WindowProbe {
    const char* shot;
    int x;
    int y;
    std::uint32_t rgb;
};
constexpr std::uint32_t kButtonOrange = 0xE8772E;
const WindowProbe kProbes[] = {
    {"factory", 560, 222, 0x74BC49},        {"garage", 1100, 610, 0x77DD77},
    {"garage-progress", 420, 600, kButtonOrange}, {"station", 370, 330, 0xF0E3CC},
    {"station-wait", 740, 610, kButtonOrange}, {"villager", 660, 480, kButtonOrange},
    {"villager-wheel", 610, 360, 0xD9473C},  {"villager-list", 60, 300, 0xF0E1C5},
    {"villager-picker", 250, 550, 0xE8D5B3}, {"coop", 560, 640, 0x4CAF50},
    {"coop-progress", 480, 645, kButtonOrange}, {"coop-reward", 1180, 22, 0xD9473C},
    {"build-shop", 600, 568, 0x63A942},      {"truck-shop", 390, 600, 0xF3924F},
};

// The real binary's production demo, headless against a farm-server on loopback, in a data folder of
// its own: one stage-sized picture of each window, each checked by the game as it was taken, no two
// alike, each with its own control's colour, and no object of the tour missing from the farm (each one
// the tour could not find or open is logged).
TEST(ProductionDemoScreenshotTest, WritesADifferentPictureOfEachProductionWindow) {
    const fs::path folder = fs::temp_directory_path() / ("farm-production-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path base = folder / "production.png";
    int exitCode = -1;
    {
        FarmServerProcess server;
        std::ostringstream command;
        command << "FARM_DB_SECRET=" << server.secret() << " \"" << FARM_BINARY_DIR
                << "/bin/farm\" --demo production --headless --check-screens --screenshot " << base << " --game-server "
                << server.baseUrl() << " --database " << server.baseUrl() << " --data-dir " << (folder / "data")
                << " --assets " << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt")
                << " 2>&1";
        exitCode = std::system(command.str().c_str());
    }
    const std::string log = orvo::test::readLog(folder / "log.txt");
    orvo::test::expectScreensPass(log, orvo::test::exitCodeOf(exitCode));
    EXPECT_EQ(log.find("production demo:"), std::string::npos) << log;
    std::map<std::string, platform::BitmapData> shots;
    for (const ProductionDemo::Shot& shot : ProductionDemo::shots()) {
        const fs::path file = orvo::WindowsDemo::screenshotFile(base, shot.name);
        ASSERT_TRUE(fs::exists(file)) << file.filename() << " was not written";
        shots[shot.name] = platform::BitmapData::load(file.string());
        EXPECT_EQ(shots[shot.name].width(), DisplayDemo::STAGE_WIDTH) << shot.name;
        EXPECT_EQ(shots[shot.name].height(), DisplayDemo::STAGE_HEIGHT) << shot.name;
    }
    for (auto first = shots.begin(); first != shots.end(); ++first)
        for (auto second = std::next(first); second != shots.end(); ++second)
            EXPECT_GT(differingSamples(first->second, second->second), 100)
                << first->first << " and " << second->first << " look alike";
    ASSERT_EQ(std::size(kProbes), ProductionDemo::shots().size()) << "every window has its probe";
    for (const WindowProbe& probe : kProbes)
        EXPECT_EQ(shots[probe.shot].getPixel(probe.x, probe.y), probe.rgb) << std::hex << probe.shot;
    fs::remove_all(folder);
}

}  // namespace
