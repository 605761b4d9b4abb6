/*
 * Turns armature drafts into the XML text of a skeleton. Each armature is written as bones, then
 * slots, then animations, all appended to one string passed down by reference. An animation takes
 * its keyframes either from its own timelines or, when it has none, from a built-in movement
 * chosen by its motion. Slot names tie it all together: each slot gets a bone of the same name,
 * and the built-in movements find their parts by names such as body, head or leg_a.
 */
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

// One bone's keyframes: at each time the attributes written into its frame, offsets from its setup pose.
struct Track {
    std::string bone;
    std::vector<std::pair<double, std::string>> frames;
};

struct Movement {
    double duration;
    std::vector<Track> tracks;
};

// The trailing space lets several attributes be joined by plain concatenation.
std::string attribute(const char* name, double value) { return std::string(name) + "=\"" + num(value) + "\" "; }

// Every slot of the armature whose name begins with prefix gets the same keyframes.
void addTracksByPrefix(Movement& movement, const ArmatureDraft& armature, const std::string& prefix,
                       const std::vector<std::pair<double, std::string>>& frames) {
    for (const SlotSpec& slot : armature.slots)
        if (slot.name.rfind(prefix, 0) == 0) movement.tracks.push_back({slot.name, frames});
}

// In every movement with tracks the last keyframe falls on the duration. Except for the puff, it
// also repeats the first pose, so a loop closes without a jump. Keep both when adding a motion.
Movement movementOf(Motion motion, const ArmatureDraft& armature) {
    auto y = [](double v) { return attribute("y", v); };
    auto rotation = [](double v) { return attribute("rotation", v); };
    auto scaleY = [](double v) { return attribute("scaleY", v); };
    auto grownFaded = [](double scale, double alpha) {
        return attribute("scaleX", scale) + attribute("scaleY", scale) + attribute("alpha", alpha);
    };
    Movement movement{24, {}};
    switch (motion) {
        case Motion::Walk:
            movement = {12, {{"body", {{0, y(0)}, {6, y(-3)}, {12, y(0)}}}}};
            // The two leg groups swing in opposite phase. Their tracks are added after the
            // assignment above, which replaces the whole movement and would discard them.
            addTracksByPrefix(movement, armature, "leg_a", {{0, rotation(-22)}, {6, rotation(22)}, {12, rotation(-22)}});
            addTracksByPrefix(movement, armature, "leg_b", {{0, rotation(22)}, {6, rotation(-22)}, {12, rotation(22)}});
            break;
        case Motion::Hungry: movement = {24, {{"head", {{0, rotation(-15)}, {12, rotation(15)}, {24, rotation(-15)}}}}}; break;
        case Motion::Ready:
            movement = {16, {{"body", {{0, scaleY(1)}, {8, scaleY(1.12)}, {16, scaleY(1)}}},
                             {"mark", {{0, y(0)}, {8, y(-5)}, {16, y(0)}}}}};
            break;
        case Motion::Work: movement = {12, {{"body", {{0, rotation(-5)}, {6, rotation(5)}, {12, rotation(-5)}}}}}; break;
        case Motion::Talk: movement = {12, {{"head", {{0, y(0)}, {6, y(-3)}, {12, y(0)}}}}}; break;
        // The keyframes are spaced unevenly because the middle swing is twice as wide: 6 degrees
        // in 6 steps, 12 in 12, then 6 in 6, so the average speed stays the same.
        case Motion::Sway:
            movement = {24, {{"body", {{0, rotation(0)}, {6, rotation(6)}, {18, rotation(-6)}, {24, rotation(0)}}}}};
            break;
        // The smoke rises by 44 while growing from half to one and a half times its size. It ends
        // at alpha 0, which hides the jump back to the start.
        case Motion::Puff:
            movement = {24, {{"smoke", {{0, y(0) + grownFaded(0.5, 1)}, {24, y(-44) + grownFaded(1.5, 0)}}}}};
            break;
        case Motion::Still: movement = {24, {{"body", {{0, scaleY(1)}, {12, scaleY(1.03)}, {24, scaleY(1)}}}}}; break;
        // Leaves the default set above: 24 long, with no tracks.
        case Motion::Rest: break;
    }
    return movement;
}

// A movement given by timelines lasts until its last pose.
double timelinesDuration(const std::vector<BoneTimelineSpec>& timelines) {
    // Stays 0 if no timeline has a pose.
    double last = 0;
    for (const BoneTimelineSpec& timeline : timelines)
        for (const BonePoseSpec& pose : timeline.poses) last = std::max(last, pose.t);
    return last;
}

// Writes the bones as given, without the slot check that writeTracks makes, so their names must
// match the armature's slots. A pose has a single scale, which goes into both axes.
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

void writeTracks(std::string& out, const ArmatureDraft& armature, const Movement& movement) {
    for (const Track& track : movement.tracks) {
        // The movements are shared by all armatures, and not every armature has a head, a mark or
        // smoke. A track without its slot is dropped, so no timeline refers to a bone that was not
        // written.
        if (!hasSlot(armature, track.bone)) continue;
        out += "      <timeline bone=\"" + xmlEscape(track.bone) + "\">\n";
        for (const auto& [t, attributes] : track.frames)
            out += "        <frame t=\"" + num(t) + "\" " + attributes + "/>\n";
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
        out += " x=\"" + num(slot.x) + "\" y=\"" + num(slot.y) + "\"";
        if (slot.scaleX != 1) out += " scaleX=\"" + num(slot.scaleX) + "\"";
        out += "/>\n";
    }
    // Slots are numbered from 0 in list order, so reordering the draft's slots changes their z.
    int z = 0;
    for (const SlotSpec& slot : armature.slots) {
        out += "    <slot name=\"" + xmlEscape(slot.name) + "\" bone=\"" + xmlEscape(slot.name) + "\" z=\"" +
               std::to_string(z++) + "\" display=\"0\">\n";
        // Pictures come before child armatures, and that order sets the display numbers: after two
        // pictures the first child armature is number 2.
        for (const std::string& picture : slot.pictures) out += "      <display name=\"" + xmlEscape(picture) + "\"/>\n";
        for (const std::string& child : slot.armatures) out += "      <display armature=\"" + xmlEscape(child) + "\"/>\n";
        out += "    </slot>\n";
    }
    for (const AnimationSpec& animation : armature.animations) writeAnimation(out, armature, animation);
    out += "  </armature>\n";
}

void SkeletonWriter::writeAnimation(std::string& out, const ArmatureDraft& armature, const AnimationSpec& animation) {
    const Movement movement = movementOf(animation.motion, armature);
    // Timelines of its own override the motion completely, both for the length and for the
    // keyframes below.
    const double duration = animation.timelines.empty() ? movement.duration : timelinesDuration(animation.timelines);
    out += "    <animation name=\"" + xmlEscape(animation.name) + "\" duration=\"" + num(duration) + "\" loop=\"" +
           (animation.loop ? "1" : "0") + "\">\n";
    if (!animation.timelines.empty()) writeTimelines(out, animation.timelines);
    else writeTracks(out, armature, movement);
    // A negative showDisplay means the animation leaves the head's display alone. Otherwise the
    // head is switched at time 0, provided the armature has one.
    if (animation.showDisplay >= 0 && hasSlot(armature, "head"))
        out += "      <slotTimeline slot=\"head\">\n        <frame t=\"0\" display=\"" +
               std::to_string(animation.showDisplay) + "\"/>\n      </slotTimeline>\n";
    out += "    </animation>\n";
}

}  // namespace orvo::assets
