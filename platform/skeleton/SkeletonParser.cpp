/*
 * Turns skeleton XML into a SkeletonData, walking down from the root to the keyframes.
 * SkeletonParser::parse checks the root and gives each armature element to a fresh ArmatureReader,
 * which gathers bones, then slots, then animations in one ArmatureData. Slots and timelines are
 * checked against the names already stored, so the reading order is part of the checking. A broken
 * rule throws through fail, so the caller gets a complete skeleton or nothing at all.
 */
#include "platform/skeleton/SkeletonParser.h"

#include <algorithm>
#include <cstring>

#include "platform/media/MediaError.h"
#include "platform/media/XmlElementReader.h"

namespace platform {

namespace {

// Being noreturn lets readTween end in a call to it without a return value after the last line.
[[noreturn]] void fail(const std::string& sourceName, const std::string& problem) {
    throw MediaError(sourceName + ": " + problem);
}

// Each missing attribute is filled on its own: with a default fallback, a frame holding only
// y="-4" and rotation="15" gets x 0, both scales 1 and alpha 1, which leaves those parts of the
// setup pose unchanged.
BoneTransform readTransform(const XmlElementReader& reader, const BoneTransform& fallback) {
    BoneTransform transform;
    transform.x = reader.numberOr("x", fallback.x);
    transform.y = reader.numberOr("y", fallback.y);
    transform.rotation = reader.numberOr("rotation", fallback.rotation);
    transform.scaleX = reader.numberOr("scaleX", fallback.scaleX);
    transform.scaleY = reader.numberOr("scaleY", fallback.scaleY);
    transform.alpha = reader.numberOr("alpha", fallback.alpha);
    return transform;
}

Tween readTween(const XmlElementReader& reader, const std::string& sourceName) {
    const std::string tween = reader.optionalString("tween", "linear");
    if (tween == "linear") return Tween::Linear;
    if (tween == "none") return Tween::None;
    fail(sourceName, "tween=\"" + tween + "\" is neither \"linear\" nor \"none\"");
}

template <typename T>
void sortByTime(std::vector<T>& items) {
    // Stable, so entries with the same t keep their file order: times 12, 0, 12 become 0, then the
    // first 12, then the second.
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.t < b.t; });
}

DisplayData readDisplay(const XmlElementReader& reader, const std::string& sourceName) {
    DisplayData display;
    display.textureName = reader.optionalString("name");
    display.armatureName = reader.optionalString("armature");
    // Equal emptiness means both are missing or both are given, and either case is refused; past
    // this line exactly one is set.
    if (display.textureName.empty() == display.armatureName.empty()) {
        fail(sourceName, "a <display> needs exactly one of name or armature");
    }
    display.x = reader.numberOr("x", 0);
    display.y = reader.numberOr("y", 0);
    // The pivots get no fallback number, because an absent pivot must stay different from a
    // written 0: it leaves the choice to the atlas region.
    display.pivotX = reader.optionalNumber("pivotX");
    display.pivotY = reader.optionalNumber("pivotY");
    return display;
}

// Reads a single armature and is then spent, since read moves the result out. It keeps a reference
// to the source name, so that string must outlive the reader; parse uses the reader as a temporary
// within one statement.
class ArmatureReader {
public:
    ArmatureReader(pugi::xml_node element, const std::string& sourceName)
        : element_(element), sourceName_(sourceName) {}

    ArmatureData read() {
        // The name comes first because where puts it in front of the error messages of the later
        // steps.
        armature_.name = XmlElementReader(element_, sourceName_).requiredString("name");
        for (const pugi::xml_node bone : element_.children("bone")) readBone(bone);
        orderBonesParentsFirst();
        for (const pugi::xml_node slot : element_.children("slot")) readSlot(slot);
        for (const pugi::xml_node animation : element_.children("animation")) readAnimation(animation);
        return std::move(armature_);
    }

private:
    std::string where() const { return "armature \"" + armature_.name + "\": "; }

    void readBone(pugi::xml_node element) {
        const XmlElementReader reader(element, sourceName_);
        BoneData bone;
        bone.name = reader.requiredString("name");
        bone.parent = reader.optionalString("parent");
        // Slots, timelines and child bones refer to a bone by name, so a second one of the same
        // name would be ambiguous.
        if (armature_.findBone(bone.name)) fail(sourceName_, where() + "bone \"" + bone.name + "\" twice");
        bone.setup = readTransform(reader, BoneTransform{});
        armature_.bones.push_back(std::move(bone));
    }

    // Poses are laid parents first; the file may declare bones in any order.
    void orderBonesParentsFirst() {
        std::vector<BoneData> pending = std::move(armature_.bones);
        // A moved-from vector has no guaranteed content, so it is cleared before the placed bones
        // go back in.
        armature_.bones.clear();
        // Each round places the first pending bone that is a root or whose parent is already
        // placed, then searches again from the start. Declared as hat (parent head), head (parent
        // body), body, the rounds place body, head, hat.
        while (!pending.empty()) {
            const auto ready = std::find_if(pending.begin(), pending.end(), [&](const BoneData& bone) {
                return bone.parent.empty() || armature_.findBone(bone.parent);
            });
            // No candidate while bones remain means the rest can never be placed; throwing here
            // keeps the loop from running on.
            if (ready == pending.end()) {
                const BoneData& stuck = pending.front();
                const bool known = std::any_of(pending.begin(), pending.end(),
                                               [&](const BoneData& bone) { return bone.name == stuck.parent; });
                fail(sourceName_, where() + "bone \"" + stuck.name + "\" names the parent \"" + stuck.parent +
                                      (known ? "\" in a loop of parents" : "\" that does not exist"));
            }
            armature_.bones.push_back(std::move(*ready));
            pending.erase(ready);
        }
    }

    void readSlot(pugi::xml_node element) {
        const XmlElementReader reader(element, sourceName_);
        SlotData slot;
        slot.name = reader.requiredString("name");
        slot.bone = reader.requiredString("bone");
        if (!armature_.findBone(slot.bone)) {
            fail(sourceName_, where() + "slot \"" + slot.name + "\" names the unknown bone \"" + slot.bone + "\"");
        }
        slot.z = reader.numberOr("z", 0);
        slot.display = reader.intOr("display", 0);
        for (const pugi::xml_node display : element.children("display")) {
            slot.displays.push_back(readDisplay(XmlElementReader(display, sourceName_), sourceName_));
        }
        armature_.slots.push_back(std::move(slot));
    }

    bool hasSlot(const std::string& name) const {
        return std::any_of(armature_.slots.begin(), armature_.slots.end(),
                           [&](const SlotData& slot) { return slot.name == name; });
    }

    void readAnimation(pugi::xml_node element) {
        const XmlElementReader reader(element, sourceName_);
        AnimationData animation;
        animation.name = reader.requiredString("name");
        // A negative duration becomes 0. With 0.0 as the first argument, std::max also turns NaN
        // into 0, since comparing with NaN is false.
        animation.duration = std::max(0.0, reader.numberOr("duration", 0));
        animation.loop = reader.flagOr("loop", true);
        for (const pugi::xml_node timeline : element.children("timeline")) {
            animation.boneTimelines.push_back(readBoneTimeline(timeline));
        }
        for (const pugi::xml_node timeline : element.children("slotTimeline")) {
            animation.slotTimelines.push_back(readSlotTimeline(timeline));
        }
        for (const pugi::xml_node event : element.children("event")) {
            const XmlElementReader eventReader(event, sourceName_);
            animation.events.push_back({eventReader.numberOr("t", 0), eventReader.requiredString("name")});
        }
        sortByTime(animation.events);
        armature_.animations.push_back(std::move(animation));
    }

    BoneTimeline readBoneTimeline(pugi::xml_node element) {
        BoneTimeline timeline;
        timeline.bone = XmlElementReader(element, sourceName_).requiredString("bone");
        if (!armature_.findBone(timeline.bone)) {
            fail(sourceName_, where() + "a timeline names the unknown bone \"" + timeline.bone + "\"");
        }
        for (const pugi::xml_node frame : element.children("frame")) {
            const XmlElementReader reader(frame, sourceName_);
            BoneKeyframe keyframe;
            keyframe.t = reader.numberOr("t", 0);
            keyframe.transform = readTransform(reader, BoneTransform{});
            keyframe.tween = readTween(reader, sourceName_);
            timeline.frames.push_back(keyframe);
        }
        sortByTime(timeline.frames);
        return timeline;
    }

    SlotTimeline readSlotTimeline(pugi::xml_node element) {
        SlotTimeline timeline;
        timeline.slot = XmlElementReader(element, sourceName_).requiredString("slot");
        if (!hasSlot(timeline.slot)) {
            fail(sourceName_, where() + "a slot timeline names the unknown slot \"" + timeline.slot + "\"");
        }
        for (const pugi::xml_node frame : element.children("frame")) {
            const XmlElementReader reader(frame, sourceName_);
            SlotKeyframe keyframe;
            keyframe.t = reader.numberOr("t", 0);
            // An absent attribute leaves its field as SlotKeyframe made it, so a frame can switch
            // the display without saying anything about visibility, and the reverse.
            if (frame.attribute("display")) keyframe.display = reader.requiredInt("display");
            if (frame.attribute("visible")) keyframe.visible = reader.flagOr("visible", true);
            timeline.frames.push_back(keyframe);
        }
        sortByTime(timeline.frames);
        return timeline;
    }

    pugi::xml_node element_;
    const std::string& sourceName_;
    ArmatureData armature_;
};

}  // namespace

SkeletonData SkeletonParser::loadFile(const std::string& file) {
    return parse(XmlElementReader::readFile(file), file);
}

SkeletonData SkeletonParser::parse(const std::string& xml, const std::string& sourceName) {
    const pugi::xml_document document = XmlElementReader::parseDocument(xml, sourceName);
    // Nodes are only handles into document, which therefore has to live until the last armature is
    // read.
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "skeleton") != 0) {
        fail(sourceName, "the root element is <" + std::string(root.name()) + ">, not <skeleton>");
    }
    const XmlElementReader reader(root, sourceName);
    SkeletonData skeleton;
    skeleton.name = reader.requiredString("name");
    skeleton.frameRate = reader.numberOr("frameRate", 24);
    // Negating the comparison rejects NaN along with 0 and negative rates; a plain "<= 0" test
    // would let NaN pass.
    if (!(skeleton.frameRate > 0)) fail(sourceName, "frameRate must be above 0");
    for (const pugi::xml_node armature : root.children("armature")) {
        skeleton.armatures.push_back(ArmatureReader(armature, sourceName).read());
    }
    return skeleton;
}

}  // namespace platform
