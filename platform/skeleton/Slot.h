#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

class Armature;

// A place on a bone that shows one of its displays: a picture or a child armature.
class Slot {
public:
    // One entry per display of the slot's description; both members are null for a display that could
    // not be built (a missing picture), which then shows nothing.
    struct Display {
        std::shared_ptr<DisplayObject> object;
        std::shared_ptr<Armature> armature;  // set for a child armature; object is then its display
    };

    Slot(const SlotData& data, const Bone& bone, std::vector<Display> displays);

    const std::string& name() const { return data_.name; }
    const Bone& bone() const { return bone_; }
    double z() const { return data_.z; }
    int setupDisplayIndex() const { return data_.display; }

    // The owner's choice; a slot the owner hides stays hidden whatever the animation shows.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // -1 or an index past the displays shows nothing. A slot timeline of the running movement sets it
    // again at its keyframes, and starting a movement returns every slot to its setup display.
    int displayIndex() const { return displayIndex_; }
    void setDisplayIndex(int index);
    // The child armature of the current display, or null.
    std::shared_ptr<Armature> childArmature() const;
    const std::vector<Display>& displays() const { return displays_; }
    // Placed at the bone in the armature's space; holds the current display.
    const std::shared_ptr<Sprite>& container() const { return container_; }

    // The setup state, before any animation.
    void resetToSetup();
    // What a slot timeline says at the playhead.
    void applyKeyframes(int displayIndex, bool visibleByAnimation);
    // Follows the bone after a pose.
    void updatePlacement();
    void advanceChildren(double seconds) const;
    void disposeChildren();

private:
    void showCurrentDisplay();
    void updateVisibility();

    const SlotData& data_;
    const Bone& bone_;
    std::vector<Display> displays_;
    std::shared_ptr<Sprite> container_ = std::make_shared<Sprite>();
    int displayIndex_ = -1;
    bool visible_ = true;
    bool visibleByAnimation_ = true;
};

}  // namespace platform
