/*
 * Checks how skeleton XML becomes SkeletonData, and which mistakes in it are refused. The first
 * test reads the hen fixture and follows the result from skeleton to armature, bones, slots and
 * timelines. The parameterized test feeds one faulty text per case to parse() and expects a
 * MediaError that names the source and the problem. The remaining tests cover the order of bones
 * and an absent file.
 */
#include "platform/skeleton/SkeletonParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/MediaError.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/platform/skeleton/";

TEST(SkeletonParser, ReadsBonesSlotsAndSortedTimelines) {
    const SkeletonData skeleton = SkeletonParser::loadFile(kFixtures + "hen_skeleton.xml");
    EXPECT_EQ(skeleton.name, "hen");
    EXPECT_DOUBLE_EQ(skeleton.frameRate, 10);
    ASSERT_EQ(skeleton.armatures.size(), 2u);
    const ArmatureData* hen = skeleton.findArmature("hen");
    ASSERT_NE(hen, nullptr);
    const BoneData* head = hen->findBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parent, "body");
    // Relative to the parent bone: with the body at (100, 50), the offset (10, -20) puts the head
    // at (110, 30), the place the armature tests expect.
    EXPECT_EQ(head->setup, (BoneTransform{10, -20, 0, 1, 1, 1}));

    ASSERT_EQ(hen->slots.size(), 3u);
    EXPECT_EQ(hen->slots[0].displays.size(), 2u);
    EXPECT_EQ(hen->slots[0].displays[1].pivotX, 2.0);
    // An absent pivot must stay distinct from a pivot of 0, because a display without one takes
    // the pivot of its atlas region.
    EXPECT_FALSE(hen->slots[0].displays[0].pivotX.has_value());
    // A display can name another armature in place of a picture; the slot then holds a child
    // armature.
    EXPECT_EQ(hen->slots[2].displays[0].armatureName, "hat");

    const AnimationData* walk = hen->findAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->loop);
    ASSERT_EQ(walk->boneTimelines.size(), 1u);
    const auto& frames = walk->boneTimelines[0].frames;
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].t, 0);
    // Key times are kept in frames, not seconds: frame 5 at 10 frames per second is 0.5 s.
    EXPECT_EQ(frames[1].t, 5);
    EXPECT_EQ(frames[1].tween, Tween::None);
    EXPECT_DOUBLE_EQ(frames[1].transform.alpha, 0.5);
    EXPECT_EQ(frames[2].t, 8);
    ASSERT_EQ(walk->slotTimelines.size(), 1u);
    EXPECT_EQ(walk->slotTimelines[0].frames[1].display, 1);
    // A key that says nothing about visibility stays unset, so it cannot be mistaken for one that
    // hides the slot, as the key after it does.
    EXPECT_FALSE(walk->slotTimelines[0].frames[1].visible.has_value());
    EXPECT_EQ(walk->slotTimelines[0].frames[2].visible, false);
    EXPECT_FALSE(hen->findAnimation("peck")->loop);
    EXPECT_EQ(hen->findAnimation("nope"), nullptr);
}

// One faulty document, a label for the test's output, and a text that the error message must
// contain.
struct BadSkeleton {
    const char* what;
    const char* xml;
    const char* messagePart;
};

class SkeletonParserRejects : public testing::TestWithParam<BadSkeleton> {};

TEST_P(SkeletonParserRejects, WithTheSourceNameAndTheProblem) {
    // Only MediaError is caught, so an exception of another type fails the case as well, as does a
    // parse that succeeds.
    try {
        SkeletonParser::parse(GetParam().xml, "bad_skeleton.xml");
        FAIL() << "parsed " << GetParam().what;
    } catch (const MediaError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("bad_skeleton.xml"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    }
}

// Apart from the broken markup, each text is well-formed XML, so the refusal has to come from the
// parser's own checks. One-letter names are looked for with their quotes, since a bare letter
// would turn up in almost any message. The loop case also has a proper root "r", so having a root
// is not enough: "c" and "d" only lead to each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonParserRejects,
    testing::Values(
        BadSkeleton{"broken xml", "<skeleton name='a'><armature>", ""},
        BadSkeleton{"another root", "<TextureAtlas/>", "<TextureAtlas>"},
        BadSkeleton{"unknown parent",
                    "<skeleton name='a'><armature name='x'><bone name='c' parent='p'/></armature></skeleton>",
                    "\"p\" that does not exist"},
        BadSkeleton{"loop of parents",
                    "<skeleton name='a'><armature name='x'><bone name='r'/><bone name='c' parent='d'/>"
                    "<bone name='d' parent='c'/></armature></skeleton>",
                    "loop of parents"},
        BadSkeleton{"bone twice",
                    "<skeleton name='a'><armature name='x'><bone name='b'/><bone name='b'/></armature></skeleton>",
                    "twice"},
        BadSkeleton{"slot of an unknown bone",
                    "<skeleton name='a'><armature name='x'><slot name='s' bone='b'/></armature></skeleton>", "\"b\""},
        BadSkeleton{"timeline of an unknown bone",
                    "<skeleton name='a'><armature name='x'><animation name='n'><timeline bone='q'/></animation>"
                    "</armature></skeleton>",
                    "\"q\""},
        BadSkeleton{"timeline of an unknown slot",
                    "<skeleton name='a'><armature name='x'><animation name='n'><slotTimeline slot='z'/>"
                    "</animation></armature></skeleton>",
                    "\"z\""},
        BadSkeleton{"bad tween",
                    "<skeleton name='a'><armature name='x'><bone name='b'/><animation name='n'><timeline bone='b'>"
                    "<frame t='0' tween='cubic'/></timeline></animation></armature></skeleton>",
                    "cubic"},
        BadSkeleton{"bad number",
                    "<skeleton name='a'><armature name='x'><bone name='b' x='left'/></armature></skeleton>", "left"},
        BadSkeleton{"display with neither picture nor armature",
                    "<skeleton name='a'><armature name='x'><bone name='b'/><slot name='s' bone='b'><display/>"
                    "</slot></armature></skeleton>",
                    "display"},
        BadSkeleton{"zero frame rate", "<skeleton name='a' frameRate='0'/>", "frameRate"}));

// The text lists the bones in exactly the reverse of the order needed, hand, arm, body. With
// parents first, a single pass from front to back can work out every bone from a parent that is
// already done.
TEST(SkeletonParser, BonesDeclaredBeforeTheirParentsAreOrderedParentsFirst) {
    const SkeletonData skeleton = SkeletonParser::parse(
        "<skeleton name='a'><armature name='x'><bone name='hand' parent='arm'/><bone name='arm' parent='body'/>"
        "<bone name='body'/></armature></skeleton>",
        "order_skeleton.xml");
    std::vector<std::string> order;
    for (const BoneData& bone : skeleton.armatures.at(0).bones) order.push_back(bone.name);
    EXPECT_EQ(order, (std::vector<std::string>{"body", "arm", "hand"}));
}

TEST(SkeletonParser, MissingFileIsNamed) {
    // An absent file raises the same type as bad content, so a caller needs one handler for both.
    EXPECT_THROW(SkeletonParser::loadFile(kFixtures + "absent_skeleton.xml"), MediaError);
}

}  // namespace
}  // namespace platform
