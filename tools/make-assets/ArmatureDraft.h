#pragma once

#include <string>
#include <vector>

namespace orvo::assets {

// How an armature moves in its animations, so walking, hunger and work read differently on screen.
// Walking also swings the bones whose names begin with "leg_a" against those beginning with "leg_b";
// Puff lifts and fades a "smoke" bone; Rest does not move at all.
enum class Motion { Still, Walk, Hungry, Ready, Work, Talk, Sway, Puff, Rest };

// A slot on its own bone: pictures of the skeleton's atlas, or child armatures, placed at (x, y).
struct SlotSpec {
    std::string name;
    double x = 0;
    double y = 0;
    std::vector<std::string> pictures;
    std::vector<std::string> armatures;
    double scaleX = 1;  // -1 mirrors the bone and everything hanging from it
};

// One pose of a bone, relative to its setup pose, at frame t.
struct BonePoseSpec {
    double t = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
};

// The poses of one bone over a movement that no Motion describes, such as an effect's burst.
struct BoneTimelineSpec {
    std::string bone;
    std::vector<BonePoseSpec> poses;
};

// An animation; with showDisplay >= 0 it switches the "head" slot to that display. Timelines, when
// given, replace the motion's keyframes; a movement that does not loop plays once and ends.
struct AnimationSpec {
    std::string name;
    Motion motion = Motion::Still;
    int showDisplay = -1;
    bool loop = true;
    std::vector<BoneTimelineSpec> timelines = {};
};

struct ArmatureDraft {
    std::string name;
    std::vector<SlotSpec> slots;
    std::vector<AnimationSpec> animations;
};

}  // namespace orvo::assets
