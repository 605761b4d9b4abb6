#include "platform/skeleton/Bone.h"

#include <numbers>

namespace platform {

void Bone::applyOffset(const BoneTransform& offset) {
    const BoneTransform& setup = data_.setup;
    local_.x = setup.x + offset.x;
    local_.y = setup.y + offset.y;
    local_.rotation = setup.rotation + offset.rotation;
    local_.scaleX = setup.scaleX * offset.scaleX;
    local_.scaleY = setup.scaleY * offset.scaleY;
    local_.alpha = setup.alpha * offset.alpha;
}

void Bone::updateWorld() {
    // Scale first, then rotate, then move: the order in which a drawn part is posed by hand.
    Matrix local = Matrix::scaling(local_.scaleX, local_.scaleY);
    local.rotate(local_.rotation * std::numbers::pi / 180.0);
    local.translate(local_.x, local_.y);
    world_ = parent_ ? local.concatenated(parent_->world_) : local;
    worldAlpha_ = parent_ ? local_.alpha * parent_->worldAlpha_ : local_.alpha;
}

}  // namespace platform
