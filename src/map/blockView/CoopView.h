#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

class Coop;
class CoopLog;

// A co-op building: its armature has a slot per seat ("npc..."/"pet..."), each showing the head
// of the villager chosen for it while an action runs.
//
// To be filled with the producing views: hideAllSlot() on adding and the tick that shows the
// chosen villagers.
class CoopView : public AnimatableArmatureBodyBlockView, public ITickable {
public:
    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;

    std::shared_ptr<Coop> coop() const;
    const std::shared_ptr<CoopLog>& coopLog() const { return coopLog_; }
    void setCoopLog(std::shared_ptr<CoopLog> log) { coopLog_ = std::move(log); }

    void hideAllSlot() {}
    void tick() override {}

private:
    std::shared_ptr<CoopLog> coopLog_;
};

}  // namespace orvo
