#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "demo/HudDemo.h"
#include "demo/WindowsDemo.h"
#include "net/LocalStoreManager.h"
#include "platform/media/BitmapData.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/tools/PictureDifference.h"

namespace {

namespace fs = std::filesystem;
using orvo::HudDemo;

constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 720;

// The coin icon's gold, which only the HUD's coin counter shows in its corner.
bool isGold(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) > 0xC0 && ((rgb >> 8) & 0xFF) > 0x90 && (rgb & 0xFF) < 0x80;
}

bool anyGoldIn(const platform::BitmapData& shot, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (isGold(shot.getPixel(x, y))) return true;
    return false;
}

// The real binary's HUD demo, headless against a farm-server on loopback, in a data folder of its own.
int runHudDemo(const fs::path& folder, const fs::path& base) {
    FarmServerProcess server;
    std::ostringstream command;
    command << "FARM_DB_SECRET=" << server.secret() << " \"" << FARM_BINARY_DIR
            << "/bin/farm\" --demo hud --headless --check-screens"
            << " --screenshot " << base << " --game-server " << server.baseUrl() << " --database "
            << server.baseUrl() << " --data-dir " << (folder / "data") << " --assets "
            << (fs::path(FARM_BINARY_DIR) / "assets") << " > " << (folder / "log.txt") << " 2>&1";
    return std::system(command.str().c_str());
}

class HudDemoScreenshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = fs::temp_directory_path() / ("farm-hud-shot-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path base = folder / "hud.png";
        exitCode = runHudDemo(folder, base);
        if (fs::exists(base)) hud = platform::BitmapData::load(base.string());
        for (const std::string& screen : HudDemo::screenNames()) {
            const fs::path file = orvo::WindowsDemo::screenshotFile(base, screen);
            if (fs::exists(file)) shots[screen] = platform::BitmapData::load(file.string());
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static inline fs::path folder;
    static inline int exitCode = -1;
    static inline platform::BitmapData hud;
    static inline std::map<std::string, platform::BitmapData> shots;
};

// One colour of each screen where its window shows a control of its own: its close button's red, its
// buttons' orange or green, the silo's red title. (The screen check has drawn each window with and
// without itself, and checked its layout.)
struct ScreenProbe {
    const char* screen;
    int x;
    int y;
    std::uint32_t rgb;
};
constexpr std::uint32_t kButtonOrange = 0xE8772E;
constexpr std::uint32_t kCloseRed = 0xD9473C;
const ScreenProbe kProbes[] = {
    {"quest", 950, 85, kCloseRed},          {"achievements", 1160, 290, kButtonOrange},
    {"attendance", 1098, 140, kCloseRed},   {"silo", 830, 35, 0xE15746},
    {"silo-selling", 380, 573, kButtonOrange}, {"gacha", 230, 640, kButtonOrange},
    {"gacha-wheel", 530, 660, kButtonOrange}, {"pet", 470, 660, 0x5DBB63},
    {"ginseng", 830, 490, kButtonOrange},   {"animal", 600, 393, kButtonOrange},
    {"monument", 430, 420, 0x63A942},       {"salesman", 935, 575, kButtonOrange},
    {"shop-line", 930, 200, 0x668833},      {"shop-guest", 995, 620, kButtonOrange},
    {"shop", 160, 575, 0x43A047},           {"level-up", 570, 625, kButtonOrange},
};

// One picture of the HUD over the farm and one of each screen over it, each checked by the game as it
// was taken, each showing something of its own (no two pictures alike) and its own control's colour.
TEST_F(HudDemoScreenshotTest, WritesTheHudAndOnePictureOfEachScreenOverIt) {
    orvo::test::expectScreensPass(orvo::test::readLog(folder / "log.txt"), orvo::test::exitCodeOf(exitCode));
    ASSERT_EQ(hud.width(), kStageWidth) << "the HUD's picture was not written";
    EXPECT_EQ(hud.height(), kStageHeight);
    EXPECT_TRUE(anyGoldIn(hud, 16, 18, 66, 66)) << "the coin counter's icon";
    std::map<std::string, const platform::BitmapData*> all{{"hud", &hud}};
    for (const std::string& screen : HudDemo::screenNames()) {
        ASSERT_TRUE(shots.count(screen)) << screen << " was not written";
        EXPECT_EQ(shots[screen].width(), kStageWidth) << screen;
        EXPECT_EQ(shots[screen].height(), kStageHeight) << screen;
        all[screen] = &shots[screen];
    }
    for (auto first = all.begin(); first != all.end(); ++first)
        for (auto second = std::next(first); second != all.end(); ++second)
            EXPECT_GT(differingSamples(*first->second, *second->second), 100)
                << first->first << " and " << second->first << " look alike";
    ASSERT_EQ(std::size(kProbes), HudDemo::screenNames().size()) << "every screen has its probe";
    for (const ScreenProbe& probe : kProbes)
        EXPECT_EQ(shots[probe.screen].getPixel(probe.x, probe.y), probe.rgb) << std::hex << probe.screen;
}

// A data folder holding a player's game is left alone: the demo would put its farm in the player's
// place, so it refuses and writes nothing.
TEST(HudDemoDataFolderTest, AFolderWithAPlayersGameIsRefusedAndKept) {
    const fs::path folder = fs::temp_directory_path() / ("farm-hud-refused-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const nlohmann::json game = {{"playerInfo", {{"lv", 7}}}};
    {
        orvo::LocalStoreManager store("orvo", folder / "data");
        store.data(orvo::LocalStoreManager::ID_KEY, "-NsomePlayer000000000");
        store.data("-NsomePlayer000000000", game);
        store.save();
    }
    const fs::path base = folder / "hud.png";
    EXPECT_NE(runHudDemo(folder, base), 0);
    EXPECT_FALSE(fs::exists(base));
    orvo::LocalStoreManager store("orvo", folder / "data");
    EXPECT_EQ(store.data(orvo::LocalStoreManager::ID_KEY), "-NsomePlayer000000000");
    EXPECT_EQ(store.data("-NsomePlayer000000000"), game);
    fs::remove_all(folder);
}

}  // namespace
