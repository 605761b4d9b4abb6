/*
 * Shows one display of a slot at a time inside a container sprite that follows the bone. The
 * container is visible only when both the owner's flag and the animation's flag allow it, so
 * neither side overwrites the other. updatePlacement copies the bone's world matrix and alpha, so
 * it has to run after the bone is posed.
 */
#include "platform/skeleton/Slot.h"

#include "platform/skeleton/Armature.h"

namespace platform {

Slot::Slot(const SlotData& data, const Bone& bone, std::vector<Display> displays)
    : data_(data), bone_(bone), displays_(std::move(displays)) {
    container_->setName(data.name);
    // displayIndex_ starts at -1, so a setup display of 0 counts as a change and is attached here.
    resetToSetup();
}

void Slot::setVisible(bool visible) {
    visible_ = visible;
    updateVisibility();
}

void Slot::setDisplayIndex(int index) {
    if (index == displayIndex_) return;
    displayIndex_ = index;
    showCurrentDisplay();
}

std::shared_ptr<Armature> Slot::childArmature() const {
    if (displayIndex_ < 0 || displayIndex_ >= int(displays_.size())) return nullptr;
    return displays_[displayIndex_].armature;
}

void Slot::resetToSetup() {
    visibleByAnimation_ = true;
    setDisplayIndex(data_.display);
    // Needed even after setDisplayIndex, which returns early on an unchanged index and then skips
    // the visibility update.
    updateVisibility();
}

void Slot::applyKeyframes(int displayIndex, bool visibleByAnimation) {
    visibleByAnimation_ = visibleByAnimation;
    setDisplayIndex(displayIndex);
    updateVisibility();
}

void Slot::updatePlacement() {
    container_->setTransformationMatrix(bone_.worldMatrix());
    container_->setAlpha(bone_.worldAlpha());
}

void Slot::advanceChildren(double seconds) const {
    // Children that are not the current display advance too, so their time keeps running while
    // they are hidden.
    for (const Display& display : displays_) {
        if (display.armature) display.armature->advanceTime(seconds);
    }
}

void Slot::disposeChildren() {
    for (Display& display : displays_) {
        if (display.armature) display.armature->dispose();
    }
}

void Slot::showCurrentDisplay() {
    container_->removeChildren();
    if (displayIndex_ >= 0 && displayIndex_ < int(displays_.size()) && displays_[displayIndex_].object) {
        container_->addChild(displays_[displayIndex_].object);
    }
    updateVisibility();
}

void Slot::updateVisibility() { container_->setVisible(visible_ && visibleByAnimation_); }

}  // namespace platform
