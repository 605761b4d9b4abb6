#pragma once

#include <memory>

#include "map/blockView/StationView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The wait for the next train; it closes on a tap on its backdrop.
class StationProgressWindow : public PendingWindow {
public:
    explicit StationProgressWindow(const std::shared_ptr<StationView>& stationView)
        : PendingWindow(WHOLE_SCREEN, WHOLE_SCREEN, "the wait for the next train", stationView) {}

    std::shared_ptr<StationView> stationView() const { return viewAs<StationView>(); }
};

}  // namespace orvo
