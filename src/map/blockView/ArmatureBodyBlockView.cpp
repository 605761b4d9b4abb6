/*
 * Ties the body to one armature: its display serves as the body, and both are given up together.
 */
#include "map/blockView/ArmatureBodyBlockView.h"

#include "platform/skeleton/Armature.h"
#include "toolkit/asset/ArmatureAssetHelper.h"

namespace orvo {

ArmatureBodyBlockView::~ArmatureBodyBlockView() {
    // Empty when removeBody has already run, so the armature is not disposed twice.
    if (armature_) armature_->dispose();
}

void ArmatureBodyBlockView::addBody() {
    if (body() || !assetHelper_) return;
    auto armature = assetHelper_->buildArmature(armatureName());
    // Nothing has changed yet, so a later addBody can try again.
    if (!armature) return;
    armature_ = std::move(armature);
    setBody(armature_->display());
    applyScale();
}

void ArmatureBodyBlockView::removeBody() {
    if (armature_) {
        armature_->display()->removeFromParent();
        armature_->dispose();
        armature_.reset();
        forgetBody();
    }
    BlockView::removeBody();
}

const ExAssetManager* ArmatureBodyBlockView::bodyAssetManager() const {
    return assetHelper_ ? &assetHelper_->assetManager() : nullptr;
}

}  // namespace orvo
