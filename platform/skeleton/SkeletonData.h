#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A local transform: the setup pose of a bone, or one keyframe of its movement.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees, as written in the file
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool operator==(const BoneTransform&) const = default;
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for a root bone
    BoneTransform setup;
};

// What a slot can show: a picture of the skeleton's atlas or a whole child armature.
struct DisplayData {
    std::string textureName;  // set for a picture
    std::string armatureName;  // set for a child armature
    double x = 0;
    double y = 0;
    std::optional<double> pivotX;  // absent: the atlas region's pivot, else the top-left corner
    std::optional<double> pivotY;
};

struct SlotData {
    std::string name;
    std::string bone;
    double z = 0;
    int display = 0;  // index into displays; -1 shows nothing
    std::vector<DisplayData> displays;
};

enum class Tween { Linear, None };

struct BoneKeyframe {
    double t = 0;  // frames
    BoneTransform transform;  // relative to the bone's setup pose
    Tween tween = Tween::Linear;
};

struct BoneTimeline {
    std::string bone;
    std::vector<BoneKeyframe> frames;  // ascending t
};

struct SlotKeyframe {
    double t = 0;
    std::optional<int> display;
    std::optional<bool> visible;
};

struct SlotTimeline {
    std::string slot;
    std::vector<SlotKeyframe> frames;  // ascending t
};

struct FrameEventData {
    double t = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    double duration = 0;  // frames
    bool loop = true;
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotTimeline> slotTimelines;
    std::vector<FrameEventData> events;  // ascending t
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // every parent comes before its children
    std::vector<SlotData> slots;  // as written; the display sorts them by z
    std::vector<AnimationData> animations;

    const BoneData* findBone(const std::string& boneName) const;
    const AnimationData* findAnimation(const std::string& animationName) const;
};

struct SkeletonData {
    std::string name;
    double frameRate = 24;
    std::vector<ArmatureData> armatures;

    const ArmatureData* findArmature(const std::string& armatureName) const;
};

}  // namespace platform
