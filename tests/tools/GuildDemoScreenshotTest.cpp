#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "demo/DisplayDemo.h"
#include "demo/GuildDemo.h"
#include "demo/WindowsDemo.h"
#include "platform/media/BitmapData.h"
#include "tests/tools/DemoRun.h"
#include "tests/tools/PictureDifference.h"
#include "ui/guild/GuildSymbol.h"

namespace {

namespace fs = std::filesystem;
using orvo::DisplayDemo;
using orvo::GuildDemo;

bool anyPixelOf(const platform::BitmapData& shot, std::uint32_t rgb) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.getPixel32(x, y) & 0xFFFFFF) == rgb) return true;
    return false;
}

// The guild demo as the player's taps take it: one stage-sized picture of each guild screen, no two
// alike, nothing the tour taps missing (each miss is logged), and the list empty without a store but
// showing the demo store's guilds, one with its order open and one waiting, with it.
TEST(GuildDemoScreenshotTest, WritesADifferentPictureOfEachGuildScreen) {
    const orvo::test::DemoRun run("guild");
    EXPECT_EQ(run.exitCode(), 0) << run.log();
    EXPECT_EQ(run.log().find("guild demo:"), std::string::npos) << run.log();
    std::map<std::string, platform::BitmapData> shots;
    for (const GuildDemo::Shot& shot : GuildDemo::shots()) {
        const fs::path file = orvo::WindowsDemo::screenshotFile(run.base(), shot.name);
        ASSERT_TRUE(fs::exists(file)) << file.filename() << " was not written";
        shots[shot.name] = platform::BitmapData::load(file.string());
        EXPECT_EQ(shots[shot.name].width(), DisplayDemo::STAGE_WIDTH) << shot.name;
        EXPECT_EQ(shots[shot.name].height(), DisplayDemo::STAGE_HEIGHT) << shot.name;
    }
    for (auto first = shots.begin(); first != shots.end(); ++first)
        for (auto second = std::next(first); second != shots.end(); ++second)
            EXPECT_GT(differingSamples(first->second, second->second), 100)
                << first->first << " and " << second->first << " look alike";
    EXPECT_FALSE(anyPixelOf(shots["list-empty"], orvo::GuildSymbol::OPEN_COLOR));
    EXPECT_TRUE(anyPixelOf(shots["list"], orvo::GuildSymbol::OPEN_COLOR));
    EXPECT_TRUE(anyPixelOf(shots["list"], orvo::GuildSymbol::WAITING_COLOR));
}

}  // namespace
