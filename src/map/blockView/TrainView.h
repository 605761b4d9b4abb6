#pragma once

#include <string>

#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

// The train at its station. It does not walk: the scene shows it while a station order period
// runs, grows it into view when it arrives and sends it away, and sets its state as it goes.
class TrainView : public AnimatableArmatureBodyBlockView {
public:
    // The values as the game spells them.
    static constexpr const char* ENTER = "TraniViewEnter";
    static constexpr const char* ENTER_COMPLETE = "TrainViewEnterComplete";
    // Also the event the station and its window send when the train is to leave.
    static constexpr const char* LEAVE = "TraniViewLeave";
    static constexpr const char* LEAVE_COMPLETE = "TraniViewLeaveComplete";

    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;

    const std::shared_ptr<Block>& train() const { return block(); }
    const std::string& state() const { return state_; }
    void setState(std::string state) { state_ = std::move(state); }

private:
    std::string state_;
};

}  // namespace orvo
