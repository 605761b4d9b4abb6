/*
 * Moves two gauges from the HUD into a screen and later puts them back. For each gauge take
 * records the parent, index and position in lent_, and giveBack works from those records, so they
 * must be written before the gauge moves. A non-empty lent_ is what marks the loan as running.
 */
#include "ui/garage/BorrowedHudGauges.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"

namespace orvo {

// A screen that is destroyed with the gauges still lent gives them back this way.
BorrowedHudGauges::~BorrowedHudGauges() { giveBack(); }

void BorrowedHudGauges::lend(IGnbContainer* hud, platform::DisplayObjectContainer& screen, platform::Point coinAt,
                             platform::Point diaAt) {
    // A second loan is ignored, so the recorded HUD places are not overwritten by places in the
    // screen.
    if (!hud || isLent()) return;
    take(hud->coinGageBody(), screen, coinAt);
    take(hud->diaGageBody(), screen, diaAt);
}

void BorrowedHudGauges::take(platform::DisplayObject& gauge, platform::DisplayObjectContainer& screen,
                             platform::Point at) {
    // Both calls may pass the same object; it then keeps the first place, coinAt.
    const bool taken = std::any_of(lent_.begin(), lent_.end(), [&gauge](const Lent& l) { return l.gauge.get() == &gauge; });
    if (taken) return;
    Lent record;
    record.gauge = gauge.shared_from_this();
    record.position = {gauge.x(), gauge.y()};
    // Read before addChild, which gives the gauge a new parent. The parent is held weakly, so a
    // loan does not keep a replaced HUD alive.
    if (auto* parent = gauge.parent()) {
        record.parent = std::static_pointer_cast<platform::DisplayObjectContainer>(parent->shared_from_this());
        record.index = static_cast<std::size_t>(std::max(parent->getChildIndex(&gauge), 0));
    }
    // A tween still running would go on changing the gauge after it is placed in the screen.
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().juggler().removeTweens(&gauge);
    gauge.setPosition(at.x, at.y);
    screen.addChild(record.gauge);
    lent_.push_back(std::move(record));
}

// Back in the order they were taken, each at its old depth.
void BorrowedHudGauges::giveBack() {
    if (!isLent()) return;
    for (auto& record : lent_) {
        record.gauge->removeFromParent();
        record.gauge->setPosition(record.position.x, record.position.y);
        // If the old parent is gone, the gauge only leaves the screen.
        if (auto parent = record.parent.lock()) {
            // The parent may have lost children meanwhile, so the index is capped: 4 with three
            // children left becomes 3.
            parent->addChildAt(record.gauge, static_cast<int>(std::min<std::size_t>(record.index, parent->numChildren())));
        }
    }
    // Cleared before the HUD is told, so isLent is already false during that call.
    lent_.clear();
    // The HUD of this moment is told: the one that lent the gauges may have been replaced since.
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    if (hud) hud->returnCoinDiaGage();
}

}  // namespace orvo
