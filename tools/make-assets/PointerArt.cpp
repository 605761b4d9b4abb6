// The small pieces put on top of other screens: the tutorial's still guide picture, the count
// badge's back and the one-shot sparkle burst played over map objects.
#include <cmath>
#include <numbers>
#include <string>

#include "AssetCatalog.h"

namespace orvo::assets {
namespace {

const std::string MAIN = "main";
const std::string ARMATURES = "armature_0";
const std::string EFFECT = "effect_1";

// The burst: a glow swells and fades, a star pops up and shrinks away, and sparks fly out all round.
constexpr int SPARKS = 6;
constexpr double BURST_FRAMES = 18;  // three quarters of a second at 24 frames a second
constexpr double SPARK_REACH = 90;

BoneTimelineSpec glowTimeline() {
    return {"glow", {{0, 0, 0, 0.3, 0, 0.9}, {BURST_FRAMES * 0.4, 0, 0, 1.1, 0, 0.8}, {BURST_FRAMES, 0, 0, 1.5, 0, 0}}};
}

BoneTimelineSpec starTimeline() {
    return {"star",
            {{0, 0, 0, 0.2, 0, 1}, {BURST_FRAMES / 3, 0, -10, 1.2, 36, 1}, {BURST_FRAMES, 0, -20, 0.5, 72, 0}}};
}

// Spark i leaves the centre at an angle of i sixths of a turn, rising a little as it goes.
BoneTimelineSpec sparkTimeline(int i) {
    const double angle = 2 * std::numbers::pi * i / SPARKS - std::numbers::pi / 2;
    const double x = SPARK_REACH * std::cos(angle);
    const double y = SPARK_REACH * std::sin(angle) * 0.7 - 20;
    return {"spark_" + std::to_string(i),
            {{0, 0, 0, 0.4, 0, 1}, {BURST_FRAMES * 0.6, x * 0.8, y * 0.8, 1, 90, 1}, {BURST_FRAMES, x, y, 0.6, 180, 0}}};
}

}  // namespace

void AssetCatalog::collectPointerArt() {
    // A guide arrow as big as the tutorial's pointer, green so the two are told apart.
    addPicture(MAIN, PictureDraft{"guideMC", 100, 150, Shape::Pointer, "", 50, 75, 0xFF66BB6A});
    // A red disc for the white count the badge writes on it.
    hudPictures_.push_back(PictureDraft{"badgeBack", 40, 40, Shape::Round, "", 20, 20, 0xFFE53935});

    addPicture(ARMATURES, PictureDraft{EFFECT + "_glow", 160, 160, Shape::Round, "", 80, 80, 0x80FFF59D});
    addPicture(ARMATURES, PictureDraft{EFFECT + "_star", 90, 86, Shape::Star, "", 45, 43, 0xFFFFD54F});
    addPicture(ARMATURES, PictureDraft{EFFECT + "_spark", 30, 29, Shape::Star, "", 15, 14.5, 0xFFFFFDE7});
    ArmatureDraft burst{EFFECT, {}, {}};
    AnimationSpec play{"1", Motion::Still, -1, false, {glowTimeline(), starTimeline()}};
    burst.slots.push_back(SlotSpec{"glow", 0, 0, {EFFECT + "_glow"}, {}});
    burst.slots.push_back(SlotSpec{"star", 0, 0, {EFFECT + "_star"}, {}});
    for (int i = 0; i < SPARKS; ++i) {
        burst.slots.push_back(SlotSpec{"spark_" + std::to_string(i), 0, 0, {EFFECT + "_spark"}, {}});
        play.timelines.push_back(sparkTimeline(i));
    }
    burst.animations.push_back(std::move(play));
    skeletonSet(ARMATURES).armatures.push_back(std::move(burst));
}

}  // namespace orvo::assets
