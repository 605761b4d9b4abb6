/*
 * Checks three pieces of the game's display: a count badge, a picture arrow and an effect that
 * plays once on the shared armature clock. The effect tests hang a map view under the frame's
 * root, add an effect to it, and step the clock by hand, so they don't wait for real time. Being
 * on the stage is what puts an effect's armature on the clock, and finishing, leaving the stage or
 * being destroyed must each end with that armature disposed.
 */
#include <memory>

#include "GaugeTestFrame.h"
#include "tests/support/GeneratedArt.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/skeleton/WorldClock.h"
#include "ui/effect/EffectSprite.h"
#include "ui/gnb/Badge.h"
#include "ui/tutorial/GuideArrow.h"

namespace orvo::test {
namespace {

TEST(BadgeTest, ShowsItsCountAndHidesWhileThereIsNothingToCount) {
    auto back = std::make_shared<platform::Image>(platform::Texture::fromColor(40, 40, 0xFFE53935));
    Badge badge(40, 40, back, 0);
    EXPECT_TRUE(badge.visible()) << "made visible whatever the count";
    EXPECT_EQ(badge.label()->text(), "0");
    EXPECT_EQ(badge.getChildIndex(back.get()), 0);
    EXPECT_EQ(badge.label()->format().font, "gnb_num_stroke");
    EXPECT_EQ(badge.label()->boxWidth(), 40);

    // The order takes the badge from shown to hidden and back to shown. Count and text are kept
    // even while it is hidden: -2 is stored and written as "-2".
    const std::pair<int, bool> cases[] = {{3, true}, {0, false}, {-2, false}, {12, true}};
    for (const auto& [count, shown] : cases) {
        badge.showNum(count);
        EXPECT_EQ(badge.visible(), shown) << count;
        EXPECT_EQ(badge.count(), count);
        EXPECT_EQ(badge.label()->text(), std::to_string(count));
    }
    // The last case left the badge showing 12, so the call without an argument has to do the
    // hiding itself.
    badge.showNum();
    EXPECT_FALSE(badge.visible());
}

class ArtTest : public GaugeTest {
protected:
    GeneratedArt art;
};

TEST_F(ArtTest, GuideArrowShowsItsPictureCentredAtTheRatio) {
    GuideArrow missing(frame.root, 2);
    // Has to be built before the atlas is loaded below, since the picture is looked up during
    // construction.
    EXPECT_FALSE(missing.image()) << "without the main atlas there is nothing to show";

    GeneratedArt::loadMainAtlas();
    GuideArrow guide(frame.root, 1.5);
    ASSERT_TRUE(guide.image());
    // With the pivot in the middle of the unscaled picture, the ratio enlarges it evenly around
    // its position.
    EXPECT_EQ(guide.image()->pivotX(), guide.image()->quadWidth() / 2);
    EXPECT_EQ(guide.image()->pivotY(), guide.image()->quadHeight() / 2);
    EXPECT_EQ(guide.image()->scale(), 1.5);
    EXPECT_FALSE(guide.touchable());
}

class EffectSpriteTest : public ArtTest {
protected:
    EffectSpriteTest() {
        GeneratedArt::loadSharedArmatures();
        frame.root->addChild(mapView);
    }
    // The clock is shared by the whole process, so an armature left on it would go on being
    // advanced in the next test.
    ~EffectSpriteTest() override { platform::WorldClock::shared()->clear(); }

    void play(double seconds) {
        for (double passed = 0; passed < seconds; passed += 1.0 / 60) platform::WorldClock::shared()->advanceTime(1.0 / 60);
    }

    std::shared_ptr<platform::Sprite> mapView = std::make_shared<platform::Sprite>();
};

TEST_F(EffectSpriteTest, AnUnknownEffectIsNone) { EXPECT_EQ(EffectSprite::make("no_such_effect"), nullptr); }

TEST_F(EffectSpriteTest, PlaysOnceOnTheStageThenRemovesItself) {
    auto effect = EffectSprite::make(EffectSprite::kDefaultEffect);
    ASSERT_TRUE(effect);
    // The test's own hold on the armature lets it be examined after the effect is gone.
    const auto armature = effect->armature();
    EXPECT_FALSE(platform::WorldClock::shared()->contains(armature.get())) << "nothing runs off the stage";

    mapView->addChild(effect);
    const std::weak_ptr<EffectSprite> weak = effect;
    // From here the map view's child list is what keeps the effect alive, so the weak pointer
    // expires once the effect removes itself.
    effect.reset();
    EXPECT_TRUE(platform::WorldClock::shared()->contains(armature.get()));
    EXPECT_EQ(armature->display()->parent(), weak.lock().get());
    EXPECT_TRUE(armature->animation().isPlaying());

    play(0.3);
    ASSERT_FALSE(weak.expired()) << "still playing";
    play(2);
    EXPECT_TRUE(weak.expired()) << "removed and let go at the end of its one play";
    EXPECT_EQ(mapView->numChildren(), 0);
    EXPECT_TRUE(armature->isDisposed());
    EXPECT_FALSE(platform::WorldClock::shared()->contains(armature.get()));
    // Further frames after the end must not reach the destroyed effect.
    play(1);
}

TEST_F(EffectSpriteTest, LeavingWithItsParentEndsItWithoutAnythingReachingItLater) {
    auto effect = EffectSprite::make(EffectSprite::kDefaultEffect);
    ASSERT_TRUE(effect);
    const auto armature = effect->armature();
    mapView->addChild(effect);
    play(0.1);
    // Only the parent leaves the stage; the effect stays its child and has to notice the departure
    // through it.
    mapView->removeFromParent();
    EXPECT_FALSE(platform::WorldClock::shared()->contains(armature.get()));
    EXPECT_TRUE(armature->isDisposed());
    EXPECT_EQ(effect->numChildren(), 0);
    play(2);
    EXPECT_EQ(effect->parent(), mapView.get()) << "an effect off the stage does not finish";

    // A gone effect leaves its armature disposed behind, so the clock skips it too.
    auto never = EffectSprite::make(EffectSprite::kDefaultEffect);
    // This effect was never on a stage, so its destruction alone has to dispose the armature.
    const auto unseen = never->armature();
    never.reset();
    EXPECT_TRUE(unseen->isDisposed());
}

}  // namespace
}  // namespace orvo::test
