#pragma once

#include <memory>

#include "map/blockView/CoopView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// A co-op building's action under way.
class CoopProgressWindow : public PendingWindow {
public:
    CoopProgressWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
        : PendingWindow(pw, ph, "the co-op building's running action", coopView) {}

    std::shared_ptr<CoopView> coopView() const { return viewAs<CoopView>(); }
};

}  // namespace orvo
