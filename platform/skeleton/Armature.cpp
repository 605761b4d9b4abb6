/*
 * Builds the bone list, carries time into the animation and the child armatures, and tears
 * everything down. Slots come in through addSlot(); finishBuild() then sorts them, attaches their
 * containers to the display and sets the first pose. Each pose ends in updateWorld(), where the
 * bones go before the slots placed on them.
 */
#include "platform/skeleton/Armature.h"

#include <algorithm>

namespace platform {

Armature::Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data)
    : skeleton_(std::move(skeleton)), data_(data), animation_(*this, data, skeleton_->frameRate) {
    display_->setName(data.name);
    for (const BoneData& bone : data.bones) {
        // getBone() sees only the bones made so far, so a parent must be listed before its
        // children.
        const Bone* parent = bone.parent.empty() ? nullptr : getBone(bone.parent);
        bones_.push_back(std::make_unique<Bone>(bone, parent));
    }
}

std::shared_ptr<Armature> Armature::create(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data) {
    auto armature = std::make_shared<Armature>(std::move(skeleton), data);
    // The weak link needs an existing shared_ptr, so the constructor cannot set it.
    armature->display_->armature_ = armature;
    return armature;
}

Armature::~Armature() = default;

Slot* Armature::getSlot(const std::string& name) const {
    for (const auto& slot : slots_) {
        if (slot->name() == name) return slot.get();
    }
    return nullptr;
}

Bone* Armature::getBone(const std::string& name) const {
    for (const auto& bone : bones_) {
        if (bone->name() == name) return bone.get();
    }
    return nullptr;
}

void Armature::addSlot(std::unique_ptr<Slot> slot) { slots_.push_back(std::move(slot)); }

void Armature::finishBuild() {
    // Slots of equal z keep the order they were added in.
    std::stable_sort(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) { return a->z() < b->z(); });
    for (const auto& slot : slots_) display_->addChild(slot->container());
    animation_.applyPose();
}

void Armature::updateWorld() {
    for (const auto& bone : bones_) bone->updateWorld();
    for (const auto& slot : slots_) slot->updatePlacement();
}

void Armature::advanceTime(double seconds) {
    if (isDisposed()) return;
    // A listener may drop the last reference to this armature while it runs.
    const std::shared_ptr<void> keepAlive = retainDuringDispatch();
    animation_.advanceTime(seconds);
    if (isDisposed()) return;
    // Time scales multiply down the tree: 0.5 inside 0.5 runs at quarter speed. Children move on
    // even while this animation is stopped.
    const double childSeconds = seconds * animation_.timeScale();
    for (const auto& slot : slots_) slot->advanceChildren(childSeconds);
}

void Armature::dispose() {
    if (disposed_) return;
    // Set first, so a nested dispose() returns at once.
    disposed_ = true;
    animation_.stop();
    removeEventListeners();
    for (const auto& slot : slots_) slot->disposeChildren();
    display_->removeFromParent();
    display_->dispose();
}

std::shared_ptr<void> Armature::retainDuringDispatch() { return weak_from_this().lock(); }

}  // namespace platform
