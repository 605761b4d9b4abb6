#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ArtAssets.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;
using art::ASSETS;
using art::loadAll;
using art::regionOf;
using WindowArtTest = art::GeneratedArtTest;

// Every picture the dialogs, celebrations and tutorial ask for, by the name they ask with, with the
// least size their layouts need.
struct PictureCase {
    const char* atlas;
    const char* picture;
    int minWidth;
    int minHeight;
};

const PictureCase WINDOW_PICTURES[] = {
    {"alertWindow.png", "alertBack.png", 500, 260},
    {"confirmWindow.png", "confirmWindowBack.png", 600, 340},
    {"wordWindow.png", "wordBalloon", 300, 100},
    {"wordWindow.png", "monolog", 300, 80},
    {"levelUp.png", "levelUpBack", 748, 560},
    {"levelUp.png", "levelUpSymbolBack.png", 150, 150},
    {"deedOfLand.png", "deedOfLand.png", 400, 300},
    {"main.png", "window_close_btn", 40, 40},
    {"main.png", "btnBackSelected", 122, 62},
    {"main.png", "yesBtn", 100, 50},
    {"main.png", "skipWithDiaBtn", 32, 32},
    {"main.png", "blackCircle", 200, 200},
    {"main.png", "longLine", 8, 300},
    {"main.png", "levelUpNew.png", 40, 20},
    {"main.png", "pointer", 40, 60},
};

TEST_F(WindowArtTest, EveryWindowPictureLoadsByItsNameAtItsSize) {
    for (const PictureCase& c : WINDOW_PICTURES) {
        SCOPED_TRACE(std::string(c.atlas) + " " + c.picture);
        TextureAssetHelper helper;
        loadAll(helper, c.atlas);
        const auto texture = helper.getTexture(c.picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_GE(texture->width(), c.minWidth);
        EXPECT_GE(texture->height(), c.minHeight);
    }
}

TEST_F(WindowArtTest, MonologueAnchorIsItsCentre) {
    TextureAssetHelper helper;
    loadAll(helper, "wordWindow.png");
    const auto texture = helper.getTexture("monolog");
    const auto pivot = helper.getTexturePivot("monolog");
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(pivot.has_value());
    EXPECT_DOUBLE_EQ(pivot->x, texture->width() / 2);
    EXPECT_DOUBLE_EQ(pivot->y, texture->height() / 2);
}

TEST_F(WindowArtTest, PointerClipHasSeveralFramesOfOneSize) {
    TextureAssetHelper helper;
    loadAll(helper, "main.png");
    const auto frames = helper.getTextures("pointer");
    ASSERT_GE(frames.size(), 3u);
    for (const auto& frame : frames) {
        EXPECT_EQ(frame->width(), frames[0]->width());
        EXPECT_EQ(frame->height(), frames[0]->height());
    }
    // Frames that all look alike would not move: the first frame's region differs from the middle one's.
    const auto description = platform::AtlasDescription::loadFile((ASSETS / "xml" / "main.xml").string());
    const auto image = platform::BitmapData::load((ASSETS / "png" / "main.png").string());
    auto pixelsOf = [&](const std::string& name) {
        std::vector<std::uint32_t> pixels;
        const platform::AtlasSubTexture* region = regionOf(description, name);
        if (!region) return pixels;
        for (int y = int(region->y); y < int(region->y + region->height); ++y)
            for (int x = int(region->x); x < int(region->x + region->width); ++x) pixels.push_back(image.getPixel32(x, y));
        return pixels;
    };
    const auto first = pixelsOf("pointer0000");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, pixelsOf("pointer0002"));

    // The clip hangs by its top centre below what it points at, so the arrow's tip is at the top:
    // at its highest frame the top middle is drawn and the bottom corners are not.
    const platform::AtlasSubTexture* highest = regionOf(description, "pointer0003");
    ASSERT_NE(highest, nullptr);
    const int left = int(highest->x);
    const int top = int(highest->y);
    const int right = left + int(highest->width) - 1;
    const int bottom = top + int(highest->height) - 1;
    auto alphaAt = [&](int x, int y) { return image.getPixel32(x, y) >> 24; };
    EXPECT_GT(alphaAt((left + right) / 2, top + 4), 0u);
    EXPECT_EQ(alphaAt(left + 1, bottom - 1), 0u);
    EXPECT_EQ(alphaAt(right - 1, bottom - 1), 0u);
}

// The button back is stretched through the nine-slice middle x 21..101: every column there must be
// alike, or the stretch smears whatever is drawn across it.
TEST_F(WindowArtTest, ButtonBackStretchesEvenlyThroughItsMiddle) {
    const auto description = platform::AtlasDescription::loadFile((ASSETS / "xml" / "main.xml").string());
    const auto image = platform::BitmapData::load((ASSETS / "png" / "main.png").string());
    const platform::AtlasSubTexture* back = regionOf(description, "btnBackSelected");
    ASSERT_NE(back, nullptr);
    const int left = int(back->x);
    const int top = int(back->y);
    for (int y = 0; y < int(back->height); ++y)
        for (int x = 22; x < 101; ++x)
            ASSERT_EQ(image.getPixel32(left + x, top + y), image.getPixel32(left + 21, top + y)) << x << "," << y;
    // The middle itself is drawn, not a hole.
    EXPECT_EQ(image.getPixel32(left + 61, top + 31) >> 24, 0xFFu);
}

TEST(HudArtTest, CostCellCheckMarkIsAHudPicture) {
    const auto check = platform::BitmapData::load((ASSETS / "gnb" / "quest_check.png").string());
    ASSERT_FALSE(check.isEmpty());
    EXPECT_EQ(check.getPixel32(check.width() / 2, check.height() / 4) >> 24, 0xFFu);
}

TEST_F(WindowArtTest, LevelUpTitleBuildsItsAnimatedStar) {
    ArmatureAssetHelper helper;
    loadAll(helper, "levelUpTitle.png");
    const auto star = helper.buildArmature("levelUp");
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->animation().movementList().empty());
    EXPECT_FALSE(star->slots().empty());
}

}  // namespace
}  // namespace orvo
