#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class Station;
class StationLog;

// The train station: a picture carrying the station's train cycle. Each tick announces, bubbling,
// that the train is to be at the station ("TraniViewEnter") while an order period runs, or to be
// gone ("TraniViewLeave") while the station waits for the next one.
class StationView : public ImageBodyView, public ITickable {
public:
    using ImageBodyView::ImageBodyView;

    std::shared_ptr<Station> station() const;
    const std::shared_ptr<StationLog>& stationLog() const { return stationLog_; }
    void setStationLog(std::shared_ptr<StationLog> log) { stationLog_ = std::move(log); }

    void tick() override;

private:
    std::shared_ptr<StationLog> stationLog_;
};

}  // namespace orvo
