#pragma once

#include <memory>

#include "map/blockView/CoopView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The set-up of a co-op building's action: the villagers chosen for its seats.
class CoopWindow : public PendingWindow {
public:
    CoopWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
        : PendingWindow(pw, ph, "the co-op building's set-up", coopView) {}

    std::shared_ptr<CoopView> coopView() const { return viewAs<CoopView>(); }
};

}  // namespace orvo
