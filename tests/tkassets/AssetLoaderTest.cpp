/*
 * Covers asset loading from the bottom up: turning a file name into atlas paths, the bit mask that
 * records which pixels count as opaque, the texture, icon and armature loaders, and the pixel hit
 * test. Loader tests go through loadAll, which queues a name and advances the loader's asset
 * manager until its callback fires. The hit test joins the parts: it carries a touch point over to
 * the picture's place on its atlas and asks the mask of the manager that the view names as its
 * source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/asset/AssetFileName.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/BitArray.h"
#include "toolkit/asset/HitTestHelper.h"
#include "toolkit/asset/IBodyAssetSource.h"
#include "toolkit/asset/IconTextureAssetHelper.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkassets";

// Runs a queue's frames until its load is over; a queue that never finishes fails the test.
template <typename Helper>
void loadAll(Helper& helper, const std::string& fileName) {
    bool done = false;
    helper.loadByNames({fileName}, {}, [&done] { done = true; });
    // done is checked before each frame, so a load that had already ended inside loadByNames would
    // advance nothing.
    for (int frame = 0; frame < 100 && !done; ++frame) helper.assetManager().advanceTime(0.016);
    ASSERT_TRUE(done) << fileName;
}

class AssetLoaderTest : public ::testing::Test {
protected:
    // The folder is static and other fixtures point it elsewhere, so it is set anew before each
    // test.
    void SetUp() override { AssetFolder::setPath(kFixtures); }
};

TEST(AssetFileNameTest, BadNamesRaiseTheirErrors) {
    struct Case {
        std::string fileName;
        std::string error;
    };
    // Two dots and no dot break the same rule, one name and one extension. "a.jpg" has the right
    // form and fails only on its extension.
    for (const Case& c : std::vector<Case>{{"a.b.png", "FileName has to #.# format"},
                                           {"main", "FileName has to #.# format"},
                                           {"a.jpg", "Extension is .png or .atf"}}) {
        try {
            // Reached only when parse returns without throwing. ADD_FAILURE does not leave the
            // test, so the remaining names are still tried.
            AssetFileName::parse(c.fileName);
            ADD_FAILURE() << c.fileName << " was accepted";
        } catch (const AssetError& error) {
            // The expected side is a std::string, so the text is compared and not two pointers.
            EXPECT_EQ(error.what(), c.error) << c.fileName;
        }
    }
}

TEST(AssetFileNameTest, PathsOfPlainCompressedAndSkeletalAtlases) {
    const auto main = AssetFileName::parse("Main.PNG");
    // The plain texture path gets a lower-case extension whatever the name had, while the armature
    // path below keeps it as written, ".PNG". The two differ on a file system that minds case.
    EXPECT_EQ(main.textureImagePath("Linux"), "/png/Main.png");
    EXPECT_EQ(main.textureDescriptionPath(), "/xml/Main.xml");
    const auto hero = AssetFileName::parse("Hero.PNG");
    EXPECT_EQ(hero.armatureImagePath(), "/png/Hero_texture.PNG");
    EXPECT_EQ(hero.armatureAtlasPath(), "/xml/Hero_texture.xml");
    EXPECT_EQ(hero.armatureSkeletonPath(), "/xml/Hero_skeleton.xml");
    const auto packed = AssetFileName::parse("map.ATF");
    // The platform string picks the folder for compressed atlases. "iOS 17" leads to p but "Linux
    // iOS" to e, so it is not enough that iOS occurs somewhere in the string.
    EXPECT_EQ(packed.textureImagePath("Linux iOS"), "/atf/e/map.atf");
    EXPECT_EQ(packed.textureImagePath("iOS 17"), "/atf/p/map.atf");
    EXPECT_EQ(packed.textureImagePath("Windows"), "/atf/d/map.atf");
    // Compressed armature images have no platform folder, and they too keep the extension's case.
    EXPECT_EQ(packed.armatureImagePath(), "/atf/map_texture.ATF");
}

TEST(BitArrayTest, BitsAreMostSignificantFirstAndGrowOnWrite) {
    BitArray bits;
    // Bit 9 lies in byte 9 / 8 = 1, so the empty array has to grow to two bytes.
    bits.write(9, true);
    ASSERT_EQ(bits.size(), 2u);
    EXPECT_EQ(bits.bytes()[0], 0x00);
    // 9 % 8 = 1, the second bit from the top: 0x80 >> 1 = 0x40.
    EXPECT_EQ(bits.bytes()[1], 0x40);
    EXPECT_TRUE(bits.read(9));
    EXPECT_FALSE(bits.read(8));
    // Reading past the end answers false and leaves the array as it is; only a write makes it
    // grow.
    EXPECT_FALSE(bits.read(100));
    bits.write(9, false);
    EXPECT_FALSE(bits.read(9));
    // Clearing the highest bit does not shrink the array again.
    EXPECT_EQ(bits.size(), 2u);
}

TEST(ExAssetManagerTest, MaskKeepsTheTopLeftPixelOfEachBlockByItsThreshold) {
    // Each block of 2 x 2 pixels gives one bit, numbered row by row: the pixels (0,0), (2,0),
    // (0,2) and (2,2) decide bits 0, 1, 2 and 3.
    platform::BitmapData bitmap(5, 4);  // 2 x 2 mask: the odd last column plays no part
    bitmap.setPixel32(0, 0, 0x01000000);  // alpha 1, black: transparent
    bitmap.setPixel32(2, 0, 0x01000001);  // alpha 1, not black: opaque
    bitmap.setPixel32(1, 2, 0xFF000000);  // not the top-left pixel of its block
    // Black with alpha 2 is opaque, so black counts as transparent only at the very lowest alphas.
    bitmap.setPixel32(2, 2, 0x02000000);
    ExAssetManager manager(true);
    manager.writeMask(bitmap);
    EXPECT_FALSE(manager.bitArray().read(0));
    EXPECT_TRUE(manager.bitArray().read(1));
    EXPECT_FALSE(manager.bitArray().read(2));
    EXPECT_TRUE(manager.bitArray().read(3));
}

TEST_F(AssetLoaderTest, TextureLoaderFindsPicturesByFallbackNamesAndKeepsPivots) {
    TextureAssetHelper helper({false, true, true});
    loadAll(helper, "image_1.png");
    EXPECT_TRUE(helper.loadComplete());
    // There is no picture named plainly "walk"; the look-up goes on to the name with "0000" added,
    // the first frame of a clip.
    EXPECT_EQ(helper.getTexture("walk"), helper.getTexture("walk0000"));
    ASSERT_NE(helper.getTexture("flower"), nullptr);
    EXPECT_EQ(helper.getTexture("flo"), helper.getTexture("flower"));  // first by prefix
    EXPECT_EQ(helper.getTexture("nothing"), nullptr);
    EXPECT_EQ(helper.getTextures("walk").size(), 2u);
    // Pivots are kept under the clip's name, not under that of a frame, which is why "walk0000"
    // has none below.
    ASSERT_TRUE(helper.getTexturePivot("walk"));
    EXPECT_DOUBLE_EQ(helper.getTexturePivot("walk")->x, 10);
    EXPECT_DOUBLE_EQ(helper.getTexturePivot("walk")->y, 20);
    EXPECT_FALSE(helper.getTexturePivot("walk0000"));
    // A picture without a pivot gives an empty optional and not a pivot of 0,0, so callers can
    // tell the two apart.
    EXPECT_FALSE(helper.getTexturePivot("ghost"));
}

TEST_F(AssetLoaderTest, BadNameRaisesAndNoLoadStarts) {
    TextureAssetHelper helper;
    bool completed = false;
    EXPECT_THROW(helper.loadByNames({"main.png", "x.gif"}, {}, [&] { completed = true; }), AssetError);
    // One name queues two files, the image and its description.
    EXPECT_EQ(helper.assetManager().queuedCount(), 2);  // the name before the bad one stays queued
    EXPECT_FALSE(helper.assetManager().isLoading());
    ArmatureAssetHelper armatures;
    EXPECT_THROW(armatures.loadByNames({"armature_0.png", "a.b.png"}), AssetError);
    // Unlike the texture loader above, this one leaves nothing queued when a later name is bad,
    // although the first name was good.
    EXPECT_EQ(armatures.assetManager().queuedCount(), 0);
    EXPECT_FALSE(completed);
}

TEST_F(AssetLoaderTest, IconPrefixMapsToTheLastRegionOfThatPrefix) {
    IconTextureAssetHelper icons;
    loadAll(icons, "icon.png");
    // Has to come after the load, since the prefixes are taken from the names of the loaded
    // regions.
    icons.resetTextureNames();
    ASSERT_NE(icons.getTexture("5_"), nullptr);
    // The two regions with the prefix "5_" are told apart by their place on the atlas.
    EXPECT_EQ(icons.getTexture("5_")->region().x, 4);  // 5_b comes after 5_a
    EXPECT_NE(icons.getTexture("12_"), nullptr);
    EXPECT_EQ(icons.getTexture("7_"), nullptr);
    // A null icon gives a placeholder image of a fixed width, so a caller always gets something to
    // lay out.
    const auto placeholder = icons.makeIconImageByIcon(nullptr);
    EXPECT_DOUBLE_EQ(placeholder->width(), 100);
}

TEST_F(AssetLoaderTest, ArmatureLoaderBuildsArmaturesAndFreesItsDescriptions) {
    ArmatureAssetHelper helper;
    loadAll(helper, "armature_0.png");
    EXPECT_NE(helper.buildArmature("hen"), nullptr);
    EXPECT_EQ(helper.buildArmature("nobody"), nullptr);
    // The description names are the file's stem with "_texture" and "_skeleton" added, as in the
    // paths that AssetFileName builds.
    EXPECT_FALSE(helper.assetManager().getXml("armature_0_texture"));
    EXPECT_FALSE(helper.assetManager().getXml("armature_0_skeleton"));
}

// A stand-in for the map's body views: a sprite that draws from a loader's queue.
class BodyView : public platform::Sprite, public IBodyAssetSource {
public:
    // The queue is borrowed, not owned: the loader it belongs to has to outlive the view.
    explicit BodyView(const ExAssetManager* queue) : queue_(queue) {}
    const ExAssetManager* bodyAssetManager() const override { return queue_; }

private:
    const ExAssetManager* queue_;
};

TEST_F(AssetLoaderTest, PixelHitAnswersByTheMaskOfThePicture) {
    TextureAssetHelper helper({false, true, true});
    loadAll(helper, "image_1.png");
    auto root = std::make_shared<platform::Sprite>();
    auto view = std::make_shared<BodyView>(&helper.assetManager());
    // Moves the view off the origin, so that a hit test which forgot to convert from global
    // coordinates would fail. The global point 100.5,50.5 is 0.5,0.5 in the view.
    view->setPosition(100, 50);
    root->addChild(view);
    auto flower = std::make_shared<platform::Image>(helper.getTexture("flower"));
    auto ghost = std::make_shared<platform::Image>(helper.getTexture("ghost"));
    auto walk = std::make_shared<platform::Image>(helper.getTexture("walk"));
    ghost->setX(10);
    walk->setX(20);
    for (const auto& image : {flower, ghost, walk}) view->addChild(image);

    struct Case {
        const platform::DisplayObject* picture;
        platform::Point global;
        bool hit;
    };
    // walk sits at x 20 in the view, so 120.5 falls on its column 0 and 122.5 on its column 2.
    // These belong to different mask blocks, and only the first is opaque.
    for (const Case& c : std::vector<Case>{{flower.get(), {100.5, 50.5}, true},
                                           {flower.get(), {103.5, 53.5}, true},
                                           {ghost.get(), {110.5, 50.5}, false},  // alpha 1 black
                                           {walk.get(), {120.5, 50.5}, true},
                                           {walk.get(), {122.5, 50.5}, false},
                                           {flower.get(), {99.0, 50.5}, false}}) {  // outside the view
        EXPECT_EQ(HitTestHelper::checkPixelHit(c.picture, view.get(), c.global), c.hit)
            << c.global.x << "," << c.global.y;
    }
    // A picture squeezed to nothing maps the touch far off the atlas: no hit, no overflow.
    auto squeezed = std::make_shared<platform::Image>(helper.getTexture("flower"));
    // The touch lies 2.5 from the picture's corner, and 2.5 / 1e-12 is 2.5e12, far beyond a 32-bit
    // int. The range therefore matters before the value becomes a pixel index.
    squeezed->setScale(1e-12);
    view->addChild(squeezed);
    EXPECT_FALSE(HitTestHelper::checkPixelHit(squeezed.get(), view.get(), {102.5, 52.5}));

    // A plain Sprite is no IBodyAssetSource, so there is no mask to ask and the answer is no hit;
    // a null view ends the same way.
    auto plain = std::make_shared<platform::Sprite>();
    root->addChild(plain);
    plain->addChild(std::make_shared<platform::Image>(helper.getTexture("flower")));
    EXPECT_FALSE(HitTestHelper::checkPixelHit(flower.get(), plain.get(), {0.5, 0.5}));
    EXPECT_FALSE(HitTestHelper::checkPixelHit(flower.get(), nullptr, {100.5, 50.5}));
}

}  // namespace
}  // namespace orvo
