#include "toolkit/effect/ProgressContainer.h"

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

platform::Scheduler* juggler() {
    return SuperManager::hasGameFrame() ? &SuperManager::gameFrame().juggler() : nullptr;
}

}  // namespace

ProgressContainer::ProgressContainer(double pw, double ph) : quad_(std::make_shared<platform::Quad>(pw, ph, 0x000000)) {
    // The quad is hit on its whole rectangle whatever its alpha, so it blocks touches from the
    // first frame of the fade in to the last of the fade out.
    quad_->setAlpha(0);
    addChild(quad_);
    if (auto* scheduler = juggler()) scheduler->tween(quad_, kFadeSeconds, {{"alpha", kShownAlpha}});
}

void ProgressContainer::hide() {
    if (hiding_) return;
    hiding_ = true;
    auto discard = [weak = weak_from_this()] {
        if (auto alive = weak.lock()) alive->removeFromParent(true);
    };
    platform::Scheduler* scheduler = juggler();
    if (!scheduler) {
        platform::logWarning("busy overlay hidden without a scheduler: discarded at once");
        discard();
        return;
    }
    scheduler->removeTweens(quad_);
    platform::TweenOptions options;
    options.onComplete = std::move(discard);
    scheduler->tween(quad_, kFadeSeconds, {{"alpha", 0.0}}, std::move(options));
}

}  // namespace orvo
