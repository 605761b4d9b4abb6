/*
 * Checks armatures built from the hen fixtures: poses at given times, drawing order, display
 * choice, events, child armatures, the world clock and disposal. Fixture tests start from a
 * freshly built hen, and most pick a movement, move time by gotoAndStop(), advanceTime() or a
 * WorldClock, and then read bones, slots or the event log. Time is passed in by hand, so the
 * expected values follow from frame numbers and not from how fast the test runs. The last test
 * parses a small skeleton of its own instead.
 */
#include "platform/skeleton/Armature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/skeleton/WorldClock.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/skeleton/";

// The hen skeleton runs at 10 frames per second: one frame is 0.1 s.
class ArmatureTest : public testing::Test {
protected:
    // Skeleton and atlas must both be loaded before the build, which joins them. A failed
    // assertion here skips the test body, so tests can use hen without checking it.
    void SetUp() override {
        factory.loadSkeletonFile(kFixtures + "hen_skeleton.xml");
        factory.loadTextureAtlas(kFixtures + "hen_texture.xml", "hen");
        hen = factory.buildArmature("hen");
        ASSERT_NE(hen, nullptr);
    }

    // Records every event the armature sends, in order.
    void record(const std::shared_ptr<Armature>& armature) {
        // One log for all three types keeps their relative order. An entry reads type:name, such
        // as "complete:peck", with "?" when the event carries no string.
        for (const char* type : {Armature::kComplete, Armature::kLoopComplete, Armature::kFrameEvent}) {
            armature->addEventListener(type, [this](Event& event) {
                const std::string* name = event.dataAs<std::string>();
                events.push_back(event.type() + ":" + (name ? *name : "?"));
            });
        }
    }

    // Tells the picture by the name of the container's first child. The slot must exist, since the
    // result of getSlot() is used unchecked.
    std::string shownPicture(const char* slot) const {
        const auto& container = hen->getSlot(slot)->container();
        if (container->numChildren() == 0) return "";
        return container->getChildAt(0)->name();
    }

    SkeletonFactory factory;
    std::shared_ptr<Armature> hen;
    std::vector<std::string> events;
};

// One moment of the "walk" movement and the head's expected state there.
struct PoseCase {
    double seconds;
    double headX;      // in the armature's space
    double headAngle;  // degrees
    double headAlpha;
    const char* picture;
    bool headShown;
};

class ArmaturePose : public ArmatureTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(ArmaturePose, FollowsTheKeyframesAtTheGivenTime) {
    const PoseCase& pose = GetParam();
    // The second argument is in seconds, not frames: 0.25 means frame 2.5.
    ASSERT_TRUE(hen->animation().gotoAndStop("walk", pose.seconds));
    const Bone* head = hen->getBone("head");
    // The head hangs 10 px right of and 20 px above the body, which stands at (100, 50).
    EXPECT_NEAR(head->worldMatrix().tx, pose.headX, 1e-9);
    // The same in all cases, because the walk shifts the head only sideways: 50 - 20 = 30.
    EXPECT_NEAR(head->worldMatrix().ty, 30, 1e-9);
    EXPECT_NEAR(head->local().rotation, pose.headAngle, 1e-9);
    EXPECT_NEAR(head->worldAlpha(), pose.headAlpha, 1e-9);
    EXPECT_EQ(shownPicture("head"), pose.picture);
    EXPECT_EQ(hen->getSlot("head")->container()->visible(), pose.headShown);
    EXPECT_FALSE(hen->animation().isPlaying());
}

// At 0.25 s the walk is at frame 2.5, half of the way from frame 0 to 5, so x is midway between
// 110 and 120, the angle between 0 and 90, and alpha between 1 and 0.5. At 0.6 s, frame 6, the
// values of frame 5 still stand although the next key at 8 differs.
INSTANTIATE_TEST_SUITE_P(
    Walk, ArmaturePose,
    testing::Values(PoseCase{0.0, 110, 0, 1, "hen_head", true},           // first keyframe
                    PoseCase{0.25, 115, 45, 0.75, "hen_head", true},      // halfway to frame 5
                    PoseCase{0.6, 120, 90, 0.5, "hen_head_blink", true},  // frame 5 holds: tween none
                    PoseCase{0.85, 100, 0, 1, "hen_head_blink", false},   // past the last keyframe; hidden at 8
                    PoseCase{5.0, 100, 0, 1, "hen_head_blink", false}));  // clamped to the end

TEST_F(ArmatureTest, SlotsDrawInZOrderWithTheirPivots) {
    const auto& display = hen->display();
    ASSERT_EQ(display->numChildren(), 3);
    EXPECT_EQ(display->getChildAt(0)->name(), "body");
    EXPECT_EQ(display->getChildAt(1)->name(), "head");
    EXPECT_EQ(display->getChildAt(2)->name(), "hat");
    EXPECT_EQ(display->armature(), hen);
    // The body takes its atlas region's pivot, the blinking head the one its display gives.
    const auto body = hen->getSlot("body")->container()->getChildAt(0);
    EXPECT_EQ(body->pivotX(), 4);
    EXPECT_EQ(body->pivotY(), 8);
    // Read from the slot's display list and not from its container, because the blinking head is
    // not the picture on show before a movement selects it.
    const auto& blink = hen->getSlot("head")->displays()[1].object;
    EXPECT_EQ(blink->pivotX(), 2);
    EXPECT_EQ(blink->x(), 1);
}

TEST_F(ArmatureTest, PicturesSitAtTheirBonesInTheArmaturesSpace) {
    // Bounds are taken in the space of the hen's display, so they include the bone's matrix but
    // not the place where the hen itself stands.
    const auto boundsOf = [this](const char* slot) {
        return hen->getSlot(slot)->container()->getChildAt(0)->getBounds(hen->display().get());
    };
    // The 8 x 8 body hangs from its pivot (4, 8) at the body bone (100, 50).
    EXPECT_EQ(boundsOf("body"), Rectangle(96, 42, 8, 8));
    // At frame 6 the head bone stands at (120, 30) turned a quarter clockwise; the 4 x 4 blinking head
    // sits at (1, 1) on it with its pivot (2, 3), so it covers (-1, -2) to (3, 2) in bone space.
    hen->animation().gotoAndStop("walk", 0.6);
    // A quarter turn clockwise takes (x, y) to (-y, x), so the corners (-1, -2) and (3, 2) span -2
    // to 2 across and -1 to 3 down. Adding the bone's (120, 30) gives 118 to 122 and 29 to 33.
    const Rectangle head = boundsOf("head");
    EXPECT_NEAR(head.x, 118, 1e-9);
    EXPECT_NEAR(head.y, 29, 1e-9);
    EXPECT_NEAR(head.width, 4, 1e-9);
    EXPECT_NEAR(head.height, 4, 1e-9);
}

TEST_F(ArmatureTest, OwnersDisplayChoiceHoldsOnSlotsTheMovementDoesNotKey) {
    hen->animation().gotoAndPlay("walk");
    // Index -1 takes the picture away. The walk has no keys for the body's slot, so the choice
    // outlives the advance, unlike the one made for the head on the next line.
    hen->getSlot("body")->setDisplayIndex(-1);
    hen->getSlot("head")->setDisplayIndex(1);
    hen->advanceTime(0.1);
    EXPECT_EQ(shownPicture("body"), "");
    EXPECT_EQ(shownPicture("head"), "hen_head");  // keyed: frame 0 shows display 0
    hen->animation().gotoAndPlay("peck");
    EXPECT_EQ(shownPicture("body"), "hen_body");  // a new movement starts from the setup displays
}

TEST_F(ArmatureTest, PlayingMovesThePoseAndTimeScaleSpeedsItUp) {
    hen->animation().gotoAndPlay("walk");
    hen->animation().setTimeScale(2);
    // 0.125 s x 2 = 0.25 s, the same moment as the second pose case, hence 45 degrees.
    hen->advanceTime(0.125);  // 2.5 frames at double speed
    EXPECT_NEAR(hen->getBone("head")->local().rotation, 45, 1e-9);
    hen->animation().setTimeScale(-1);  // counts as paused
    hen->advanceTime(1);
    EXPECT_NEAR(hen->getBone("head")->local().rotation, 45, 1e-9);
    EXPECT_EQ(hen->animation().lastAnimationName(), "walk");
}

TEST_F(ArmatureTest, NonLoopingMovementCompletesOnceOnItsLastFrame) {
    record(hen);
    hen->animation().gotoAndPlay("peck");
    // Falls short of the end of the movement; the second step reaches it. The last frame's own
    // event must come before the completion.
    hen->advanceTime(0.3);
    EXPECT_TRUE(events.empty());
    hen->advanceTime(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"frameEvent:peckEnd", "complete:peck"}));
    EXPECT_FALSE(hen->animation().isPlaying());
    EXPECT_TRUE(hen->animation().isComplete());
    // The pose of the last frame stays in place after the movement has finished.
    EXPECT_NEAR(hen->getBone("body")->local().scaleX, 3, 1e-9);
    hen->advanceTime(1);
    EXPECT_EQ(events.size(), 2u);
    // play() restarts a finished movement from its first frame.
    hen->animation().play();
    EXPECT_TRUE(hen->animation().isPlaying());
    EXPECT_NEAR(hen->getBone("body")->local().scaleX, 1, 1e-9);
}

// One walk lasts 1 s, so 2.5 s make two full loops and a half. The step event falls in the first
// half of a loop and is therefore sent three times, against two loop completions.
TEST_F(ArmatureTest, LoopsSendEventsAndLoopCompleteWhetherInSmallOrOneBigStep) {
    const std::vector<std::string> expected{"frameEvent:step", "loopComplete:walk", "frameEvent:step",
                                            "loopComplete:walk", "frameEvent:step"};
    record(hen);
    hen->animation().gotoAndPlay("walk");
    for (int i = 0; i < 5; ++i) hen->advanceTime(0.5);
    EXPECT_EQ(events, expected);

    events.clear();
    hen->animation().gotoAndPlay("walk");
    // A single advance across several loops must send what each loop would have sent, in the same
    // order, and not just the events of the frame it lands on.
    hen->advanceTime(2.5);
    EXPECT_EQ(events, expected);
    EXPECT_NEAR(hen->animation().currentTime(), 0.5, 1e-9);
}

TEST_F(ArmatureTest, ListenerThatSwitchesMovementEndsTheRestOfTheEvents) {
    record(hen);
    // Added after record(), so the step is logged before the movement changes. Of the five events
    // that 2.5 s of walking would send, the other four must be dropped, as they belong to a
    // movement that is no longer current.
    hen->addEventListener(Armature::kFrameEvent, [this](Event&) { hen->animation().gotoAndStop("peck"); });
    hen->animation().gotoAndPlay("walk");
    hen->advanceTime(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{"frameEvent:step"}));
    EXPECT_EQ(hen->animation().lastAnimationName(), "peck");
}

TEST_F(ArmatureTest, UnknownNamesChangeNothing) {
    EXPECT_EQ(factory.buildArmature("fox"), nullptr);
    // The second argument names the skeleton to search, so a known armature under an unknown
    // skeleton yields null too.
    EXPECT_EQ(factory.buildArmature("hen", "other_skeleton"), nullptr);
    hen->animation().gotoAndPlay("walk");
    // A failed switch must leave the current movement running, and not stop it or clear its name.
    EXPECT_FALSE(hen->animation().gotoAndPlay("fly"));
    EXPECT_FALSE(hen->animation().gotoAndStop("fly"));
    EXPECT_EQ(hen->animation().lastAnimationName(), "walk");
    EXPECT_TRUE(hen->animation().isPlaying());
    EXPECT_EQ(hen->getSlot("tail"), nullptr);
    EXPECT_EQ(hen->animation().movementList(), (std::vector<std::string>{"walk", "peck"}));
}

TEST_F(ArmatureTest, ChildArmatureInASlotAdvancesWithItsParent) {
    Slot* hatSlot = hen->getSlot("hat");
    const auto hat = hatSlot->childArmature();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->name(), "hat");
    EXPECT_TRUE(hen->display()->contains(hat->display().get()));
    EXPECT_EQ(hat->animation().lastAnimationName(), "red");  // children start their first movement

    hat->animation().gotoAndPlay("wobble");
    hen->animation().setTimeScale(2);  // the parent's speed carries its children
    // The child receives the parent's scaled time, 0.05 s x 2 = 0.1 s, by which the wobble has
    // turned the root 10 degrees.
    hen->advanceTime(0.05);
    EXPECT_NEAR(hat->getBone("root")->local().rotation, 10, 1e-9);

    // The owner can stop a child on a pose and hide the slot whatever the animation says.
    hat->animation().gotoAndStop("wobble", 0.2);
    hatSlot->setVisible(false);
    hen->animation().gotoAndPlay("walk");
    // Moves the parent only: the child was stopped at 0.2 s and keeps its 20 degrees.
    hen->advanceTime(0.1);
    EXPECT_NEAR(hat->getBone("root")->local().rotation, 20, 1e-9);
    EXPECT_FALSE(hatSlot->container()->visible());
}

TEST_F(ArmatureTest, WorldClockAdvancesItsArmaturesAndSkipsDisposedOrRemovedOnes) {
    WorldClock clock;
    auto second = factory.buildArmature("hen");
    clock.add(hen);
    // Adding the same armature twice must count once, or it would run at double speed.
    clock.add(hen);
    clock.add(second);
    EXPECT_EQ(clock.size(), 2);
    hen->animation().gotoAndPlay("walk");
    second->animation().gotoAndPlay("walk");
    // The first one's event takes the second off the clock in the middle of the advance.
    hen->addEventListener(Armature::kFrameEvent, [&](Event&) { clock.remove(second.get()); });
    // The clock reaches hen first, so its listener removes second before second's turn. It must
    // then be skipped even within the running advance, which is why its time stays 0.
    clock.advanceTime(0.45);
    EXPECT_NEAR(hen->animation().currentTime(), 0.45, 1e-9);
    EXPECT_EQ(second->animation().currentTime(), 0);
    EXPECT_FALSE(clock.contains(second.get()));

    hen->dispose();
    // A repeated dispose must do no harm. Disposing also takes the armature off the clock and
    // reaches the child in the hat slot.
    hen->dispose();
    EXPECT_TRUE(hen->isDisposed());
    EXPECT_EQ(clock.size(), 0);
    clock.advanceTime(1);
    EXPECT_NEAR(hen->animation().currentTime(), 0.45, 1e-9);
    EXPECT_TRUE(hen->getSlot("hat")->childArmature()->isDisposed());

    // An armature its owner lets go of leaves the clock by itself.
    auto dropped = factory.buildArmature("hen");
    clock.add(dropped);
    // Drops the last owner. The clock must not keep the armature alive or go on counting it.
    dropped.reset();
    EXPECT_EQ(clock.size(), 0);
    clock.advanceTime(1);
}

TEST_F(ArmatureTest, ListenerThatDropsAndDisposesItsArmatureDuringAnAdvanceIsSafe) {
    WorldClock clock;
    clock.add(hen);
    hen->animation().gotoAndPlay("walk");
    int loops = 0;
    // The reset drops the fixture's own pointer while the armature is still sending the event, so
    // something else has to keep the object alive until the call returns. Without the dispose, 3 s
    // would bring three loop completions; one shows that the advance ends there.
    hen->addEventListener(Armature::kLoopComplete, [&](Event&) {
        ++loops;
        hen->dispose();
        hen.reset();
    });
    clock.advanceTime(3);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(clock.size(), 0);
}

TEST_F(ArmatureTest, DisposingTheDisplayThroughTheTreeStopsTheArmature) {
    auto parent = std::make_shared<Sprite>();
    // Only the display is put under the parent, so the disposal has to travel from parent to
    // display and from there to the armature. The hen pointer stays valid, and advancing it must
    // leave the time at 0.
    parent->addChild(hen->display());
    hen->animation().gotoAndPlay("walk");
    parent->dispose();
    EXPECT_TRUE(hen->isDisposed());
    hen->advanceTime(0.5);
    EXPECT_EQ(hen->animation().currentTime(), 0);
}

TEST(ArmatureBuild, MissingPicturesAndArmaturesThatContainThemselvesLeaveEmptySlots) {
    SkeletonFactory factory;
    // Building "box" inside its own slot would never end, so the build has to notice the repeat.
    // All three bad references leave an empty slot while the armature itself is still built.
    factory.parseSkeleton(R"(<skeleton name="loop">
          <armature name="box"><bone name="b"/>
            <slot name="self" bone="b"><display armature="box"/></slot>
            <slot name="picture" bone="b"><display name="no_such_picture"/></slot>
            <slot name="stranger" bone="b"><display armature="no_such_armature"/></slot>
          </armature></skeleton>)",
                          "loop_skeleton.xml");
    const auto box = factory.buildArmature("box");
    ASSERT_NE(box, nullptr);
    for (const char* slot : {"self", "picture", "stranger"}) {
        EXPECT_EQ(box->getSlot(slot)->container()->numChildren(), 0) << slot;
        EXPECT_EQ(box->getSlot(slot)->childArmature(), nullptr) << slot;
    }
    box->animation().play();  // no movements: nothing to play
    box->advanceTime(1);
    EXPECT_FALSE(box->animation().isPlaying());
}

}  // namespace
}  // namespace platform
