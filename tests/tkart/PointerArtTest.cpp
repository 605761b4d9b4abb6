/*
 * Checks pictures and an armature in the generated asset tree, mostly through the toolkit's own
 * loaders. The fixture points the static AssetFolder at that tree, and loadAll queues one file and
 * advances the loader's asset manager frame by frame until the completion callback fires. The
 * badge test needs neither and reads its PNG straight from the tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/media/BitmapData.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;

// The tree the build draws (the "assets" target runs the generator before this test is built).
const fs::path ASSETS = fs::path(FARM_BINARY_DIR) / "assets";

class PointerArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is static state shared by the whole test program, so the old path is kept
        // here and put back in TearDown for the tests that follow.
        previousFolder_ = AssetFolder::path();
        AssetFolder::setPath(ASSETS.string());
    }
    void TearDown() override { AssetFolder::setPath(previousFolder_); }

    template <typename Helper>
    static void loadAll(Helper& helper, const std::string& fileName) {
        bool done = false;
        helper.loadByNames({fileName}, {}, [&done] { done = true; });
        // The limit of 100 frames turns a load that never completes into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 100 && !done; ++frame) helper.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done) << fileName;
    }

private:
    std::string previousFolder_;
};

TEST_F(PointerArtTest, GuidePictureIsCentredOnItsPivot) {
    TextureAssetHelper main;
    loadAll(main, "main.png");
    const auto guide = main.getTexture("guideMC");
    ASSERT_NE(guide, nullptr);
    EXPECT_GE(guide->width(), 60);
    EXPECT_GE(guide->height(), 90);
    const auto pivot = main.getTexturePivot("guideMC");
    ASSERT_TRUE(pivot.has_value());
    EXPECT_DOUBLE_EQ(pivot->x, guide->width() / 2);
    EXPECT_DOUBLE_EQ(pivot->y, guide->height() / 2);
}

// The badge writes a white number on it: a solid disc, clear at the corners.
TEST(HudPointerArtTest, BadgeBackIsASolidDisc) {
    const auto back = platform::BitmapData::load((ASSETS / "gnb" / "badgeBack.png").string());
    ASSERT_FALSE(back.isEmpty());
    EXPECT_GE(back.width(), 30);
    // The top byte of a pixel is its alpha, so the shift leaves 0xFF for opaque and 0 for clear.
    // The corners are sampled one pixel in from the edge.
    EXPECT_EQ(back.getPixel32(back.width() / 2, back.height() / 2) >> 24, 0xFFu);
    EXPECT_EQ(back.getPixel32(1, 1) >> 24, 0u);
    EXPECT_EQ(back.getPixel32(back.width() - 2, back.height() - 2) >> 24, 0u);
}

// Effects remove themselves when their armature says "complete", which only a movement that does not
// loop ever says.
TEST_F(PointerArtTest, TheSharedEffectPlaysOnceAndEnds) {
    ArmatureAssetHelper armatures;
    loadAll(armatures, "armature_0.png");
    const auto effect = armatures.buildArmature("effect_1");
    ASSERT_NE(effect, nullptr);
    EXPECT_GE(effect->slots().size(), 3u);
    int completes = 0;
    int loops = 0;
    effect->addEventListener(platform::Armature::kComplete, [&](platform::Event&) { ++completes; });
    effect->addEventListener(platform::Armature::kLoopComplete, [&](platform::Event&) { ++loops; });
    effect->animation().play();
    // 300 steps of 1/60 make five seconds of animation. Running on after the end is what lets a
    // second "complete" or a loop show up in the counters.
    for (int frame = 0; frame < 300; ++frame) effect->advanceTime(1.0 / 60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(loops, 0);
    EXPECT_FALSE(effect->animation().isPlaying());
}

}  // namespace
}  // namespace orvo
