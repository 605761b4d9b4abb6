/*
 * Drives AssetManager through whole loads of fixture files, one simulated frame at a time, and
 * checks what is registered and which callbacks run. A test enqueues paths, calls loadQueue, which
 * only starts the load, and then steps advanceTime until isLoading turns false. The fixture's
 * callbacks write into its members, so the assertions read those after the frames have run. The
 * tests outside the fixture own their manager, two of them because a callback purges or destroys
 * it in the middle of a load.
 */
#include "platform/assets/AssetManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonFactory.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/";
const std::string kQueue = kFixtures + "assets/queue";
constexpr double kFrame = 1.0 / 60;

// Runs frames until the load ends; a load that never ends fails the test instead of hanging it.
int runUntilLoaded(AssetManager& assets, int maxFrames = 100) {
    int frames = 0;
    while (assets.isLoading() && frames < maxFrames) {
        assets.advanceTime(kFrame);
        ++frames;
    }
    EXPECT_FALSE(assets.isLoading());
    return frames;
}

// Collects what the callbacks report. The error and hook callbacks are set before each test body,
// while progress and completion are passed to loadQueue by the test or by loadFolder.
class AssetQueueTest : public testing::Test {
protected:
    void SetUp() override {
        assets.setOnError([this](const std::string& name, const std::string&) { errors.push_back(name); });
        assets.setImageHook([this](const std::string& name, const BitmapData& bitmap) {
            hooked.push_back(name);
            // Shifting a 32-bit pixel right by 24 leaves its top byte, the alpha. Two pixels of
            // "main" are kept, one expected transparent and one opaque, to show that the hook
            // receives decoded pixels with their alpha.
            if (name == "main") mainAlphas = {bitmap.getPixel32(0, 0) >> 24, bitmap.getPixel32(8, 0) >> 24};
        });
    }

    void loadFolder() {
        assets.enqueue(kQueue);
        // A failed ASSERT leaves only this helper, not the test that called it. The later
        // assertions of that test would still run.
        ASSERT_TRUE(assets.loadQueue([this](double ratio) { progress.push_back(ratio); }, [this] { ++completions; }));
        frames = runUntilLoaded(assets);
    }

    AssetManager assets;
    std::vector<std::string> errors;
    std::vector<std::string> hooked;
    std::vector<std::uint32_t> mainAlphas;
    std::vector<double> progress;
    int completions = 0;
    int frames = 0;
};

TEST_F(AssetQueueTest, FolderLoadsOverSeveralFramesWithProgressFromZeroToOne) {
    assets.enqueue(kQueue);
    EXPECT_EQ(assets.queuedCount(), 8);
    assets.loadQueue([this](double ratio) { progress.push_back(ratio); }, [this] { ++completions; });
    // The comparison has to come before the first advanceTime, since later reports are appended to
    // the same vector.
    EXPECT_EQ(progress, std::vector<double>{0.0});  // at once, before any frame
    frames = runUntilLoaded(assets);
    // Eight queued files at two a frame make 8 / 2 = 4 frames.
    EXPECT_EQ(frames, 4);  // two files a frame
    EXPECT_EQ(completions, 1);
    // One report of 0.0 at the start and one for each of the eight files make nine. Each must be
    // greater than the one before, so no file may finish without moving the ratio.
    ASSERT_EQ(progress.size(), 9u);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(assets.queuedCount(), 0);
}

TEST_F(AssetQueueTest, RegistersEverythingByBaseNameAndBuildsTheAtlas) {
    loadFolder();
    ASSERT_NE(assets.getTexture("icon"), nullptr);
    EXPECT_EQ(assets.getTexture("icon")->width(), 4);
    // The image and its same-named description became the atlas "main".
    const auto atlas = assets.getTextureAtlas("main");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->numRegions(), 4);
    // An image that became an atlas is no longer offered as a texture under its own name; its
    // regions are.
    EXPECT_EQ(assets.getTexture("main"), nullptr);
    ASSERT_NE(assets.getTexture("sign"), nullptr);
    EXPECT_EQ(assets.getTexture("sign")->width(), 8);
    // The argument is a prefix and its case counts: "walk" finds two names and leaves out
    // Walk0002, which "W" finds alone.
    EXPECT_EQ(assets.getTextureNames("walk"), (std::vector<std::string>{"walk0000", "walk0001"}));
    EXPECT_EQ(assets.getTextureNames("W"), (std::vector<std::string>{"Walk0002"}));
    EXPECT_EQ(assets.getTextures("walk").size(), 2u);
    // Without a prefix all names are listed: two single textures plus walk0000, walk0001, Walk0002
    // and sign.
    EXPECT_EQ(assets.getTextureNames().size(), 6u);  // icon, digits and the four regions

    ASSERT_NE(assets.getAtlasDescription("main"), nullptr);
    EXPECT_EQ(assets.getAtlasDescription("main")->find("walk0000")->pivotX, 2.0f);
    EXPECT_NE(assets.getXml("main")->find("TextureAtlas"), std::string::npos);
    ASSERT_NE(assets.getBitmapFont("digits"), nullptr);
    EXPECT_NE(assets.getBitmapFont("digits")->texture(), nullptr);
    ASSERT_NE(assets.getSkeletonData("hero_skeleton"), nullptr);
    EXPECT_EQ(assets.getSkeletonData("hero_skeleton")->name, "hero");
    EXPECT_EQ(assets.getXml("readme"), std::nullopt);
}

TEST_F(AssetQueueTest, EveryImagePassesTheHookAndACorruptFileIsReportedAndSkipped) {
    loadFolder();
    EXPECT_EQ(errors, std::vector<std::string>{"broken"});
    // The list shows both the order in which images reach the hook and that "broken" does not
    // reach it, as there are no pixels to hand over.
    EXPECT_EQ(hooked, (std::vector<std::string>{"digits", "icon", "main"}));
    EXPECT_EQ(mainAlphas, (std::vector<std::uint32_t>{0x00, 0xFF}));
    EXPECT_EQ(assets.getTexture("broken"), nullptr);
    // A failed file counts as dealt with, so the load still completes, and does so once.
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetQueueTest, MissingFileIsReportedByNameAndTheQueueGoesOn) {
    assets.enqueue(kQueue + "/absent.png");
    assets.enqueue(kQueue + "/gnb/icon.png");
    assets.enqueue(kQueue + "/xml/main.xml");  // a description without its image
    assets.loadQueue({}, [this] { ++completions; });
    runUntilLoaded(assets);
    // Errors carry the base name without folder or extension, so absent.png is reported as
    // "absent". The icon queued between the two failing files still loads.
    EXPECT_EQ(errors, (std::vector<std::string>{"absent", "main"}));
    EXPECT_NE(assets.getTexture("icon"), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetQueueTest, RemovingAndPurgingDropTheAssets) {
    loadFolder();
    assets.removeTexture("icon");
    EXPECT_EQ(assets.getTexture("icon"), nullptr);
    assets.removeTextureAtlas("main");
    // Region textures go with their atlas, while the description stays until removeXml. That call
    // drops both the XML text and the parsed description.
    EXPECT_EQ(assets.getTexture("walk0000"), nullptr);
    EXPECT_NE(assets.getXml("main"), std::nullopt);
    assets.removeXml("main");
    EXPECT_EQ(assets.getAtlasDescription("main"), nullptr);
    // What was not removed one by one, here the font, the skeleton and the remaining textures,
    // goes with purge.
    assets.purge();
    EXPECT_EQ(assets.getBitmapFont("digits"), nullptr);
    EXPECT_EQ(assets.getSkeletonData("hero_skeleton"), nullptr);
    EXPECT_TRUE(assets.getTextureNames().empty());
}

TEST_F(AssetQueueTest, AtlasDescriptionsCanBeDroppedOnceTheAtlasIsBuilt) {
    // Has to be set before the load, because the descriptions are dropped during it. The atlas
    // does not need them afterwards.
    assets.setKeepAtlasXmls(false);
    loadFolder();
    EXPECT_NE(assets.getTextureAtlas("main"), nullptr);
    EXPECT_EQ(assets.getXml("main"), std::nullopt);
    EXPECT_EQ(assets.getAtlasDescription("main"), nullptr);
}

TEST_F(AssetQueueTest, EmptyQueueCompletesOnTheNextFrame) {
    assets.loadQueue([this](double ratio) { progress.push_back(ratio); }, [this] { ++completions; });
    // Completion does not run inside loadQueue even with nothing to load, so a caller can finish
    // its own setup first. The next frame reports 1.0 and completes.
    EXPECT_EQ(completions, 0);
    assets.advanceTime(kFrame);
    EXPECT_EQ(progress, (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetQueueTest, SecondLoadWaitsForTheFirstAndFilesQueuedMeanwhileWaitToo) {
    assets.enqueue(kQueue + "/gnb/icon.png");
    assets.loadQueue({}, [this] { ++completions; });
    // A call during a running load returns false and changes nothing. The file enqueued next is
    // not added to the running load either: it stays queued, hence the count of 1 below.
    EXPECT_FALSE(assets.loadQueue({}, {}));
    assets.enqueue(kQueue + "/font/digits.png");
    runUntilLoaded(assets);
    EXPECT_EQ(assets.getTexture("digits"), nullptr);
    EXPECT_EQ(assets.queuedCount(), 1);
    // The completion may start the next load at once.
    assets.loadQueue({}, [this] {
        ++completions;
        assets.enqueue(kQueue + "/png/main.png");
        EXPECT_TRUE(assets.loadQueue({}, {}));
    });
    // One call covers both loads. The completion starts the next load inside advanceTime, so the
    // loop finds isLoading true again and goes on.
    runUntilLoaded(assets);
    EXPECT_NE(assets.getTexture("digits"), nullptr);
    EXPECT_NE(assets.getTexture("main"), nullptr);
    // The first load and the second are counted. The one started from the completion has an empty
    // callback and adds nothing.
    EXPECT_EQ(completions, 2);
}

TEST(AssetQueueOwner, PurgingFromACallbackEndsTheLoadWithoutCompletion) {
    AssetManager assets;
    int completions = 0;
    assets.setOnError([&](const std::string&, const std::string&) { assets.purge(); });
    assets.enqueue(kQueue);
    assets.loadQueue({}, [&] { ++completions; });
    // The purge inside the error callback ends the load, so isLoading turns false and this loop
    // stops although no completion ran.
    runUntilLoaded(assets);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(assets.getTexture("icon"), nullptr);  // broken.png comes first and purges everything
}

TEST(AssetQueueOwner, DestroyingTheQueueFromAProgressCallbackIsSafe) {
    auto assets = std::make_unique<AssetManager>();
    AssetManager* queue = assets.get();
    int reports = 0;
    assets->enqueue(kQueue);
    assets->loadQueue(
        [&](double ratio) {
            ++reports;
            // The report of 0 comes from inside loadQueue. Waiting for a ratio above 0 puts the
            // destruction inside advanceTime, while the manager is working through its files.
            if (ratio > 0) assets.reset();
        },
        {});
    // The loop condition looks at assets before each frame, so the raw pointer is not used once
    // the callback has destroyed the manager.
    for (int frame = 0; frame < 10 && assets; ++frame) queue->advanceTime(kFrame);
    EXPECT_EQ(assets, nullptr);
    // The start and the first finished file are reported, and nothing after the destruction.
    EXPECT_EQ(reports, 2);
}

TEST(AssetQueueSkeleton, SkeletonAssetsFeedTheFactory) {
    AssetManager assets;
    for (const char* file : {"hen_skeleton.xml", "hen_texture.xml", "hen_texture.png"}) {
        assets.enqueue(kFixtures + "skeleton/" + file);
    }
    assets.loadQueue({}, {});
    runUntilLoaded(assets);
    SkeletonFactory factory;
    // The manager knows the assets by file name, "hen_skeleton" and "hen_texture", while the
    // factory is given the one name "hen" for both, which ties the skeleton to its atlas.
    factory.addSkeletonData(*assets.getSkeletonData("hen_skeleton"), "hen");
    factory.addTextureAtlas(assets.getTextureAtlas("hen_texture"), "hen");
    const auto hen = factory.buildArmature("hen");
    ASSERT_NE(hen, nullptr);
    EXPECT_EQ(hen->getSlot("body")->container()->numChildren(), 1);
}

}  // namespace
}  // namespace platform
