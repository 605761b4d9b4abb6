#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class GarageLog;

// A garage's delivery truck: it stands beside its garage, drives down the main road on a delivery
// and comes back when its record says it is in.
//
// To be filled with arrivals and departures: the tick that brings a hidden truck back.
class TruckView : public ArmatureWalkerView, public ITickable {
public:
    explicit TruckView(std::shared_ptr<Block> block);

    const std::shared_ptr<GarageLog>& garageLog() const { return garageLog_; }
    void setGarageLog(std::shared_ptr<GarageLog> log) { garageLog_ = std::move(log); }

    void tick() override {}

private:
    std::shared_ptr<GarageLog> garageLog_;
};

}  // namespace orvo
