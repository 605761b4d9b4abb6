#pragma once

#include <memory>

#include "map/blockView/CoopView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The result of a co-op building's finished action.
class CoopRewardWindow : public PendingWindow {
public:
    CoopRewardWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
        : PendingWindow(pw, ph, "the co-op building's result", coopView) {}

    std::shared_ptr<CoopView> coopView() const { return viewAs<CoopView>(); }
};

}  // namespace orvo
