#include "ui/effect/EffectSprite.h"

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"

namespace orvo {

EffectSprite::EffectSprite(std::shared_ptr<platform::Armature> arm) : arm_(std::move(arm)) { setTouchable(false); }

// The skeletal clock skips a disposed armature by itself, so a destructor need not reach the clock
// (which may be gone already when the last display objects go at exit).
EffectSprite::~EffectSprite() {
    if (arm_) arm_->dispose();
}

std::shared_ptr<EffectSprite> EffectSprite::make(const std::string& effectName) {
    auto arm = SuperManager::assetHelperManager().armatureAsset_0().buildArmature(effectName);
    if (!arm) {
        platform::logWarning("effect \"" + effectName + "\" not shown: the shared skeletal asset has no such armature");
        return nullptr;
    }
    return std::make_shared<EffectSprite>(std::move(arm));
}

void EffectSprite::addedToStage() {
    if (!arm_ || arm_->isDisposed()) return;
    addChild(arm_->display());
    platform::WorldClock::shared()->add(arm_);
    // The armature belongs to the effect; the listener holds the effect weakly all the same, since
    // the effect may be dropped by its parent while the armature is still announcing.
    completeListener_ = arm_->addEventListener(
        platform::Armature::kComplete, [weak = std::weak_ptr<EffectSprite>(
                                            std::static_pointer_cast<EffectSprite>(shared_from_this()))](platform::Event&) {
            if (auto alive = weak.lock()) alive->finish();
        });
    arm_->animation().play();
}

void EffectSprite::removedFromStage() {
    release();
    removeChildren(0, -1, true);
}

void EffectSprite::finish() { removeFromParent(true); }

void EffectSprite::release() {
    if (!arm_) return;
    platform::WorldClock::shared()->remove(arm_.get());
    arm_->removeEventListener(platform::Armature::kComplete, completeListener_);
    arm_->dispose();
    arm_.reset();
}

}  // namespace orvo
