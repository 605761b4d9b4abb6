#include "SkeletonWriter.h"

#include <algorithm>

#include "AtlasWriter.h"

namespace orvo::assets {
namespace {

std::string num(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

bool hasSlot(const ArmatureDraft& armature, const std::string& name) {
    return std::any_of(armature.slots.begin(), armature.slots.end(), [&](const SlotSpec& s) { return s.name == name; });
}

// One moving bone: keyframes at the given times with one attribute each, looping back to the start.
struct Keyframes {
    const char* bone;
    const char* attribute;
    double duration;
    std::vector<std::pair<double, double>> frames;  // (t, value)
};

Keyframes keyframesOf(Motion motion) {
    switch (motion) {
        case Motion::Walk: return {"body", "y", 12, {{0, 0}, {6, -6}, {12, 0}}};
        case Motion::Hungry: return {"head", "rotation", 24, {{0, -15}, {12, 15}, {24, -15}}};
        case Motion::Ready: return {"body", "scaleY", 16, {{0, 1}, {8, 1.12}, {16, 1}}};
        case Motion::Work: return {"body", "rotation", 12, {{0, -5}, {6, 5}, {12, -5}}};
        case Motion::Talk: return {"head", "y", 12, {{0, 0}, {6, -3}, {12, 0}}};
        case Motion::Sway: return {"body", "rotation", 24, {{0, 0}, {6, 6}, {18, -6}, {24, 0}}};
        case Motion::Still: break;
    }
    return {"body", "scaleY", 24, {{0, 1}, {12, 1.03}, {24, 1}}};
}

// A movement given by timelines lasts until its last pose.
double timelinesDuration(const std::vector<BoneTimelineSpec>& timelines) {
    double last = 0;
    for (const BoneTimelineSpec& timeline : timelines)
        for (const BonePoseSpec& pose : timeline.poses) last = std::max(last, pose.t);
    return last;
}

void writeTimelines(std::string& out, const std::vector<BoneTimelineSpec>& timelines) {
    for (const BoneTimelineSpec& timeline : timelines) {
        out += "      <timeline bone=\"" + xmlEscape(timeline.bone) + "\">\n";
        for (const BonePoseSpec& pose : timeline.poses)
            out += "        <frame t=\"" + num(pose.t) + "\" x=\"" + num(pose.x) + "\" y=\"" + num(pose.y) +
                   "\" scaleX=\"" + num(pose.scale) + "\" scaleY=\"" + num(pose.scale) + "\" rotation=\"" +
                   num(pose.rotation) + "\" alpha=\"" + num(pose.alpha) + "\"/>\n";
        out += "      </timeline>\n";
    }
}

}  // namespace

std::string SkeletonWriter::write(const std::string& skeletonName, const std::vector<ArmatureDraft>& armatures) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<skeleton name=\"" + xmlEscape(skeletonName) +
                      "\" frameRate=\"" + std::to_string(FRAME_RATE) + "\">\n";
    for (const ArmatureDraft& armature : armatures) writeArmature(out, armature);
    out += "</skeleton>\n";
    return out;
}

void SkeletonWriter::writeArmature(std::string& out, const ArmatureDraft& armature) {
    out += "  <armature name=\"" + xmlEscape(armature.name) + "\">\n";
    // Every other part hangs from the body, so whatever moves the body carries them along.
    const bool hasBody = hasSlot(armature, "body");
    for (const SlotSpec& slot : armature.slots) {
        out += "    <bone name=\"" + xmlEscape(slot.name) + "\"";
        if (hasBody && slot.name != "body") out += " parent=\"body\"";
        out += " x=\"" + num(slot.x) + "\" y=\"" + num(slot.y) + "\"/>\n";
    }
    int z = 0;
    for (const SlotSpec& slot : armature.slots) {
        out += "    <slot name=\"" + xmlEscape(slot.name) + "\" bone=\"" + xmlEscape(slot.name) + "\" z=\"" +
               std::to_string(z++) + "\" display=\"0\">\n";
        for (const std::string& picture : slot.pictures) out += "      <display name=\"" + xmlEscape(picture) + "\"/>\n";
        for (const std::string& child : slot.armatures) out += "      <display armature=\"" + xmlEscape(child) + "\"/>\n";
        out += "    </slot>\n";
    }
    for (const AnimationSpec& animation : armature.animations) writeAnimation(out, armature, animation);
    out += "  </armature>\n";
}

void SkeletonWriter::writeAnimation(std::string& out, const ArmatureDraft& armature, const AnimationSpec& animation) {
    const Keyframes keys = keyframesOf(animation.motion);
    const double duration = animation.timelines.empty() ? keys.duration : timelinesDuration(animation.timelines);
    out += "    <animation name=\"" + xmlEscape(animation.name) + "\" duration=\"" + num(duration) + "\" loop=\"" +
           (animation.loop ? "1" : "0") + "\">\n";
    if (!animation.timelines.empty()) {
        writeTimelines(out, animation.timelines);
    } else if (hasSlot(armature, keys.bone)) {
        out += std::string("      <timeline bone=\"") + keys.bone + "\">\n";
        for (const auto& [t, value] : keys.frames)
            out += "        <frame t=\"" + num(t) + "\" " + keys.attribute + "=\"" + num(value) + "\"/>\n";
        out += "      </timeline>\n";
    }
    if (animation.showDisplay >= 0 && hasSlot(armature, "head"))
        out += "      <slotTimeline slot=\"head\">\n        <frame t=\"0\" display=\"" +
               std::to_string(animation.showDisplay) + "\"/>\n      </slotTimeline>\n";
    out += "    </animation>\n";
}

}  // namespace orvo::assets
