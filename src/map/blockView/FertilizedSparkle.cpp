/*
 * Queues delayed effects on the game's scheduler and keeps their ids, so that those still waiting
 * can be counted or withdrawn. show() first drops the ids the scheduler no longer holds, which
 * keeps the list from growing with repeated calls. The scheduler is reached through the game
 * frame, so the other methods check that a frame exists before asking for it.
 */
#include "map/blockView/FertilizedSparkle.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "map/blockView/BlockView.h"
#include "toolkit/IGameFrame.h"
#include "ui/effect/EffectSprite.h"

namespace orvo {

FertilizedSparkle::~FertilizedSparkle() { cancel(); }

void FertilizedSparkle::show(BlockView& view) {
    forgetFinished();
    // A view of size 2 gets y = 2 x 25 = 50.
    const double height = view.size() * HEIGHT_PER_CELL;
    auto weakView = std::weak_ptr<platform::DisplayObject>(view.shared_from_this());
    calls_.push_back(BlockView::juggler().delayCall(
        [weakView, height] {
            // Checked when the delay ends: the view may have been destroyed by then, or disposed
            // while something still holds it.
            const auto alive = std::dynamic_pointer_cast<BlockView>(weakView.lock());
            if (!alive || alive->isDisposed()) return;
            auto effect = EffectSprite::make(EffectSprite::kDefaultEffect);
            if (!effect) return;
            effect->setY(height);
            alive->addChild(effect);
        },
        DELAY_SECONDS));
}

void FertilizedSparkle::cancel() {
    if (SuperManager::hasGameFrame()) {
        for (const platform::ScheduleId id : calls_) BlockView::juggler().removeByID(id);
    }
    calls_.clear();
}

int FertilizedSparkle::pending() const {
    if (!SuperManager::hasGameFrame()) return 0;
    return int(std::count_if(calls_.begin(), calls_.end(),
                             [](platform::ScheduleId id) { return BlockView::juggler().contains(id); }));
}

void FertilizedSparkle::forgetFinished() {
    if (!SuperManager::hasGameFrame()) return;
    std::erase_if(calls_, [](platform::ScheduleId id) { return !BlockView::juggler().contains(id); });
}

}  // namespace orvo
