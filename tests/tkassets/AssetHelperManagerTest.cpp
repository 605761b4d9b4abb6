/*
 * Runs AssetHelperManager on small fixture atlases: the way from a key to its loader, the start-up
 * queue with its progress, and the separate load of the text fonts. A test starts a load with
 * callbacks and then calls runUntil, which advances the manager; the callbacks note steps and
 * ratios in the test's locals. Afterwards the tests look at what stayed behind in the loaders, in
 * the HUD atlas and in the static font registry of TextField.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "manager/AssetHelperKey.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/FontEmbed.h"

namespace orvo {
namespace {

// With the 2000 frames that runUntil allows, this gives a load 40 simulated seconds.
constexpr double kFrameSeconds = 0.02;

class AssetHelperManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        AssetFolder::setPath(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkassets");
        manager = std::make_unique<AssetHelperManager>();
    }
    // Frames of the main loop until done is set; a queue that never ends fails the test.
    void runUntil(const bool& done) {
        // done refers to the caller's own flag, which the completion callback sets, so the
        // condition sees the change before the next frame. A copy would keep the loop running to
        // its limit.
        for (int frame = 0; frame < 2000 && !done; ++frame) manager->advanceTime(kFrameSeconds);
        ASSERT_TRUE(done);
    }

    // Declared before manager, so the manager and the textures it holds are destroyed while the
    // window still exists.
    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "test", 64, 64, 0, 0, 0x000000}};
    std::unique_ptr<AssetHelperManager> manager;
};

TEST_F(AssetHelperManagerTest, KeysLeadToTheirLoaders) {
    struct Case {
        int key;
        // The loaders are of different types, so they are compared by address alone.
        const void* loader;
    };
    // ARMATURE_1 and ARMATURE_2 both lead to armatureAsset_0(): two keys share one loader.
    for (const Case& c : std::vector<Case>{{AssetHelperKey::IMAGE, &manager->imgAsset()},
                                           {AssetHelperKey::ARMATURE_1, &manager->armatureAsset_0()},
                                           {AssetHelperKey::NPC_1, &manager->npcAsset_1()},
                                           {AssetHelperKey::MAIN, &manager->mainAsset()},
                                           {AssetHelperKey::MAP, &manager->mapAsset()},
                                           {AssetHelperKey::ARMATURE_2, &manager->armatureAsset_0()},
                                           {AssetHelperKey::SHOP_GUEST, &manager->shopGuestAsset()},
                                           {AssetHelperKey::NPC_2, &manager->npcAsset_2()}}) {
        const auto helper = manager->getHelper(c.key);
        // A helper carries either a texture loader or an armature loader; the pointer that is set
        // is the one to compare.
        const void* found = helper.texture ? static_cast<const void*>(helper.texture)
                                           : static_cast<const void*>(helper.armature);
        EXPECT_EQ(found, c.loader) << c.key;
    }
    // A key that belongs to no loader gives a helper that tests false; it does not throw.
    for (int key : {0, 9, -1}) EXPECT_FALSE(manager->getHelper(key)) << key;
    EXPECT_TRUE(manager->getHelper(AssetHelperKey::IMAGE).assetManager()->keepBitmapData());
    EXPECT_FALSE(manager->getHelper(AssetHelperKey::MAIN).assetManager()->keepBitmapData());
}

TEST_F(AssetHelperManagerTest, StartUpQueueRunsTenStepsWithRisingProgress) {
    std::vector<double> ratios;
    std::vector<int> steps;
    bool done = false;
    bool fontsRepacked = false;
    manager->addEventListener(AssetHelperManager::BITMAP_FONT_COMPLETE, [&](platform::Event&) {
        fontsRepacked = true;
        // Steps count from 0, so the event comes during the second step.
        EXPECT_EQ(manager->stepIndex(), 1);
    });
    manager->start(
        [&] {
            ratios.push_back(manager->ratio());
            // The progress callback can run several times within one step, so an index is noted
            // only when it changes.
            if (steps.empty() || steps.back() != manager->stepIndex()) steps.push_back(manager->stepIndex());
        },
        [&] { done = true; });
    runUntil(done);

    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_FALSE(ratios.empty());
    EXPECT_DOUBLE_EQ(ratios.front(), 0.0);
    EXPECT_DOUBLE_EQ(ratios.back(), 1.0);
    // Equal neighbours are allowed, as progress may be reported twice without having moved; it
    // must not fall back.
    for (std::size_t i = 1; i < ratios.size(); ++i) EXPECT_LE(ratios[i - 1], ratios[i]) << i;
    // Each step is a tenth of the whole, so the step with index 9 starts at 9 / 10. The search
    // compares exactly, so the ratio has to be the very double that 0.9 is.
    EXPECT_NE(std::find(ratios.begin(), ratios.end(), 0.9), ratios.end());  // the start of the tenth step
    EXPECT_TRUE(fontsRepacked);

    // The HUD pictures and the number glyphs with an area share the HUD atlas; the space glyph has none.
    EXPECT_TRUE(manager->gnbTA().hasName("btn_close"));
    EXPECT_TRUE(manager->gnbTA().hasName("face_1"));
    // The number at the end of a glyph's name is its character code: 48 is the digit 0, 50 the
    // digit 2 and 32 the space.
    EXPECT_TRUE(manager->gnbTA().hasName("gnb_num_plain_48"));
    EXPECT_TRUE(manager->gnbTA().hasName("gnb_num_stroke_50"));
    EXPECT_FALSE(manager->gnbTA().hasName("gnb_num_plain_32"));
    const auto font = platform::TextField::bitmapFont(FontEmbed::GNB_NUM_PLAIN);
    ASSERT_NE(font, nullptr);
    // The font has to draw from the HUD atlas's own texture; a font that kept a texture of its own
    // would fail here.
    EXPECT_EQ(font->texture(), manager->gnbTA().renderTexture());

    // Every loader holds its atlas; the start-up descriptions are dropped, the icon prefixes stay.
    EXPECT_NE(manager->imgAsset().getTexture("flower"), nullptr);
    EXPECT_FALSE(manager->imgAsset().assetManager().getXml("image_1"));
    EXPECT_FALSE(manager->mainAsset().assetManager().getXml("main"));
    EXPECT_NE(manager->iconAsset().getTexture("12_"), nullptr);
    EXPECT_NE(manager->armatureAsset_0().buildArmature("hen"), nullptr);
    EXPECT_NE(manager->shopGuestAsset().buildArmature("hen"), nullptr);
    // Bit 0 stands for the top left block of the atlas image, so a set bit shows that the hit mask
    // was written during the load.
    EXPECT_TRUE(manager->imgAsset().assetManager().bitArray().read(0));
}

TEST_F(AssetHelperManagerTest, RatioIsTheStepShareWhileALoadRuns) {
    bool done = false;
    bool sawHalfOfStep3 = false;
    manager->start(
        [&] {
            if (manager->stepIndex() == 2 && manager->ratio() > 0.2 && manager->ratio() < 0.3) {
                // Step index 2 with one of its two files loaded gives (2 + 1 / 2) / 10 = 0.25. The
                // bounds above leave out the start and the end of the step, 0.2 and 0.3, and the
                // last ratio seen between them decides.
                sawHalfOfStep3 = manager->ratio() == 0.25;
            }
        },
        [&] { done = true; });
    runUntil(done);
    // npc_ani_1 is two files: after the image the load is half done.
    EXPECT_TRUE(sawHalfOfStep3);
    EXPECT_DOUBLE_EQ(manager->ratio(), 1.0);
}

TEST_F(AssetHelperManagerTest, TextFontsAreRegisteredWhenLoaded) {
    bool done = false;
    // The text fonts have their own call with a completion callback alone; the start-up queue is
    // not run here.
    manager->loadFontAsset([&] { done = true; });
    runUntil(done);
    EXPECT_NE(platform::TextField::bitmapFont(FontEmbed::ENG_PLAIN), nullptr);
    EXPECT_NE(platform::TextField::bitmapFont(FontEmbed::ENG_STROKE), nullptr);
}

}  // namespace
}  // namespace orvo
