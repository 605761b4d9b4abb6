#pragma once

#include <memory>

#include "map/blockView/GarageView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The truck shop of a garage.
//
// To be filled with the truck shop: after a purchase the garage's old truck view goes and a new one
// stands beside the garage (gridX + 2, gridY), turned by walkFront(-1) and bound to the garage
// record both ways.
class GarageCarWindow : public PendingWindow {
public:
    GarageCarWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
        : PendingWindow(pw, ph, "the garage's truck shop", garageView) {}

    std::shared_ptr<GarageView> garageView() const { return viewAs<GarageView>(); }
};

}  // namespace orvo
