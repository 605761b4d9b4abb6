/*
 * Packs pictures, icons and texts into an InstantTextureAtlas, a single render texture with named
 * regions, and checks the room they take, the pixels drawn and the errors once room runs out. The
 * tests look at it from three sides: names through hasName and getTexture, places through ta(),
 * and pixels read back from the texture. Pictures are persistent unless addImage is told
 * otherwise, icons and texts are temporary, and the clearing calls treat the two kinds
 * differently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "platform/display/TextField.h"

namespace orvo {
namespace {

// Render textures need a renderer: a headless window on the software renderer provides one.
class InstantTextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.isOpen()); }

    static std::shared_ptr<platform::Image> picture(double w, double h, std::uint32_t argb = 0xFFFF0000) {
        // A texture has whole pixels, so the source is made larger than asked, 11 x 6 for 10.7 x
        // 5.2, and then scaled to the exact size. The added 1 also keeps a width of 0.5 from
        // giving an empty texture.
        auto image = std::make_shared<platform::Image>(platform::Texture::fromColor(int(w) + 1, int(h) + 1, argb));
        image->setWidth(w);
        image->setHeight(h);
        return image;
    }
    static std::uint32_t pixelAt(const InstantTextureAtlas& atlas, double x, double y) {
        // Reads the texture back on each call, so a check after a clear sees the new pixels.
        return atlas.renderTexture()->readPixels().getPixel32(int(x), int(y));
    }

    // As a member it outlives the atlases, which are locals of the test bodies, and their render
    // textures with them.
    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "test", 64, 64, 0, 0, 0x000000}};
};

TEST_F(InstantTextureAtlasTest, SizeRoomAndTheOverflowError) {
    EXPECT_EQ(InstantTextureAtlas().width(), 2048);
    EXPECT_EQ(InstantTextureAtlas().height(), 2048);
    InstantTextureAtlas small(16, 16);
    // The largest picture that fits: 14 pixels and one of padding on either side make 16.
    small.addImage("fits", *picture(14, 14));
    EXPECT_TRUE(small.hasName("fits"));

    InstantTextureAtlas tight(16, 16);
    try {
        // 15 + 2 = 17 is one pixel too wide. The error carries width, height and name, in that
        // order.
        tight.addImage("wide", *picture(15, 14));
        ADD_FAILURE() << "a 15 x 14 picture fitted into 16 x 16 with padding";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "Texture Limit Exceed/15/14/wide");
    }
    EXPECT_FALSE(tight.hasName("wide"));
    tight.addImage("fits", *picture(14, 14));  // the failed attempt took no space
    EXPECT_TRUE(tight.hasName("fits"));
}

TEST_F(InstantTextureAtlasTest, RegionIsTheTruncatedSizeInsideItsPadding) {
    InstantTextureAtlas atlas(64, 64);
    // The fraction is dropped, which leaves a region of 10 x 5; it starts at 1,1 because the
    // padding comes first.
    atlas.addImage("pic", *picture(10.7, 5.2));
    const auto region = atlas.ta()->getRegion("pic");
    ASSERT_TRUE(region);
    EXPECT_EQ(region->width, 10);
    EXPECT_EQ(region->height, 5);
    EXPECT_EQ(region->x, 1);
    EXPECT_EQ(region->y, 1);
    EXPECT_EQ(pixelAt(atlas, 1, 1) >> 24, 0xFFu);
    EXPECT_EQ(pixelAt(atlas, 0, 0) >> 24, 0x00u);  // padding stays empty
    ASSERT_EQ(atlas.persistentRects().size(), 1u);

    // A width of 0.5 truncates to 0, so the picture is left out silently: no name, no rectangle
    // and no error.
    atlas.addImage("empty", *picture(0.5, 8));
    EXPECT_FALSE(atlas.hasName("empty"));
    EXPECT_EQ(atlas.persistentRects().size(), 1u);
}

TEST_F(InstantTextureAtlasTest, ReplacedRegionKeepsItsOldSpaceUntilReset) {
    InstantTextureAtlas atlas(16, 16);
    // With padding each copy takes 8 of the 16 rows, so two fit and the third throws, even though
    // it only reuses a name.
    atlas.addImage("pic", *picture(14, 6));
    // The region is copied, so that it still holds the first place after the name has moved to the
    // second.
    const auto first = *atlas.ta()->getRegion("pic");
    atlas.addImage("pic", *picture(14, 6));
    const auto second = *atlas.ta()->getRegion("pic");
    EXPECT_NE(first.y, second.y);  // the old place is still taken
    EXPECT_THROW(atlas.addImage("pic", *picture(14, 6)), AssetError);
}

TEST_F(InstantTextureAtlasTest, ClearingTemporaryRegionsKeepsNamesAndPersistentPixels) {
    InstantTextureAtlas atlas(32, 32);
    atlas.addImage("keep", *picture(8, 8, 0xFF00FF00));
    // The last argument, false, makes the region temporary.
    atlas.addImage("temp", *picture(8, 8, 0xFFFF0000), false);
    const auto keep = *atlas.ta()->getRegion("keep");
    const auto temp = *atlas.ta()->getRegion("temp");

    // Wipes the pixels of temporary regions but leaves their names, so hasName alone does not tell
    // that a picture is still drawn.
    atlas.clearNotPersistentTextures();
    EXPECT_TRUE(atlas.hasName("temp"));
    EXPECT_EQ(pixelAt(atlas, temp.x + 1, temp.y + 1) >> 24, 0x00u);
    EXPECT_EQ(pixelAt(atlas, keep.x + 1, keep.y + 1), 0xFF00FF00u);

    atlas.clearNotPersistentsAndPacker();
    // An atlas that has held only "keep" serves as the yardstick: if "next" lands in the same
    // place in both, the reset gave back the room of "temp" and still held that of "keep".
    InstantTextureAtlas fresh(32, 32);
    fresh.addImage("keep", *picture(8, 8));
    atlas.addImage("next", *picture(5, 3), false);
    fresh.addImage("next", *picture(5, 3), false);
    EXPECT_EQ(atlas.ta()->getRegion("next")->x, fresh.ta()->getRegion("next")->x);
    EXPECT_EQ(atlas.ta()->getRegion("next")->y, fresh.ta()->getRegion("next")->y);
    // Adding "next" after the reset must not draw over the persistent picture.
    EXPECT_EQ(pixelAt(atlas, keep.x + 1, keep.y + 1), 0xFF00FF00u);
    EXPECT_EQ(atlas.persistentRects().front().x, keep.x);
}

TEST_F(InstantTextureAtlasTest, LookUpTriesTheFallbackNamesButNoPrefix) {
    InstantTextureAtlas atlas(64, 64);
    atlas.addImage("btn0000", *picture(4, 4));
    atlas.addImage("star.png", *picture(4, 4));
    atlas.addImage("moonA", *picture(4, 4));
    // "btn" is found by adding "0000" and "star" by adding ".png". "moonA" could be reached from
    // "moon" only by prefix, which TextureAssetHelper tries and this atlas does not.
    EXPECT_NE(atlas.getTexture("btn"), nullptr);
    EXPECT_NE(atlas.getTexture("star"), nullptr);
    EXPECT_EQ(atlas.getTexture("moon"), nullptr);
    // hasName takes the exact name only, so it can deny a name for which getTexture finds a
    // picture.
    EXPECT_FALSE(atlas.hasName("btn"));
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

TEST_F(InstantTextureAtlasTest, IconsAndTextsGoIntoTemporaryRegions) {
    InstantTextureAtlas atlas(256, 256);
    IconTextureAssetHelper icons;
    // No icon atlas is loaded: the cell gets the loader's placeholder under the prefix "0_".
    const auto icon = atlas.addIcon(nullptr, icons);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(atlas.hasName("0_"));
    EXPECT_DOUBLE_EQ(icon->width(), 100);
    // An icon leaves no persistent rectangle, so its room is given back when the temporary regions
    // and the packer are cleared.
    EXPECT_TRUE(atlas.persistentRects().empty());

    // A text field without area gives null and registers no name; it does not throw.
    platform::TextField empty(0, 0);
    EXPECT_EQ(atlas.addTextField("nothing", empty), nullptr);
    EXPECT_FALSE(atlas.hasName("nothing"));
    platform::TextField label(40, 12, "12");
    const auto text = atlas.addTextField("label", label);
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->width(), 40);
    // 300 is wider than the atlas's 256. For a text the error is the bare message, without the
    // size and name that addImage appends.
    platform::TextField huge(300, 12, "12");
    try {
        atlas.addTextField("huge", huge);
        ADD_FAILURE() << "a text wider than the atlas fitted";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "Texture Limit Exceed");
    }
}

}  // namespace
}  // namespace orvo
