#pragma once

#include <memory>

#include "map/blockView/GarageView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// A garage's truck on its delivery.
class GarageProgressWindow : public PendingWindow {
public:
    GarageProgressWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
        : PendingWindow(pw, ph, "the truck on its delivery", garageView) {}

    std::shared_ptr<GarageView> garageView() const { return viewAs<GarageView>(); }
};

}  // namespace orvo
