#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class GarageLog;

// A garage's delivery truck: it stands beside its garage, drives down the main road on a delivery
// and, hidden at the road's end, comes back when its record says it is nearly in: its tick shows it
// and asks the scene to drive it home ("TruckEventTypeFinish" with the garage's record, bubbling).
class TruckView : public ArmatureWalkerView, public ITickable {
public:
    explicit TruckView(std::shared_ptr<Block> block);

    const std::shared_ptr<GarageLog>& garageLog() const { return garageLog_; }
    void setGarageLog(std::shared_ptr<GarageLog> log) { garageLog_ = std::move(log); }

    // Its callers always give a time scale; one below 0 walks at 1.
    void move(const Route& aStarNodes, double timeScale = -1, CompFunc compFunc = {}) override {
        ArmatureWalkerView::move(aStarNodes, timeScale, std::move(compFunc));
    }
    void tick() override;

private:
    std::shared_ptr<GarageLog> garageLog_;
};

}  // namespace orvo
