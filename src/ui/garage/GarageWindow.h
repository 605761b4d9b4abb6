#pragma once

#include <memory>

#include "map/blockView/GarageView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// A garage's picker of the customers its truck delivers to.
class GarageWindow : public PendingWindow {
public:
    GarageWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
        : PendingWindow(pw, ph, "the garage's delivery order picker", garageView) {}

    std::shared_ptr<GarageView> garageView() const { return viewAs<GarageView>(); }
};

}  // namespace orvo
