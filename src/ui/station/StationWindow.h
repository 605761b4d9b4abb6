#pragma once

#include <memory>

#include "map/blockView/StationView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The train station's board of six orders.
//
// To be filled with the station: the orders, filling them, and "TraniViewLeave" on the scene when
// the train's orders are all filled.
class StationWindow : public PendingWindow {
public:
    explicit StationWindow(const std::shared_ptr<StationView>& stationView)
        : PendingWindow(WHOLE_SCREEN, WHOLE_SCREEN, "the station's order board", stationView) {}

    std::shared_ptr<StationView> stationView() const { return viewAs<StationView>(); }
};

}  // namespace orvo
