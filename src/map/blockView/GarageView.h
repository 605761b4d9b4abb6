#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class GarageLog;

// A garage: a plain picture that carries its garage record. It is ticked, although its tick does
// nothing, so that the scene finds it among the ticked views when it re-attaches records.
class GarageView : public ImageBodyView, public ITickable {
public:
    using ImageBodyView::ImageBodyView;

    const std::shared_ptr<GarageLog>& garageLog() const { return garageLog_; }
    void setGarageLog(std::shared_ptr<GarageLog> log) { garageLog_ = std::move(log); }

    void tick() override {}

private:
    std::shared_ptr<GarageLog> garageLog_;
};

}  // namespace orvo
