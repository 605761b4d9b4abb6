#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ImageBodyView.h"

namespace orvo {

class PetLog;
class PetView;

// A pet house: a plain picture with the record of its pet and a link to the pet's view. Ticked,
// although its tick does nothing, so that the scene re-attaches its record.
class PetHouseView : public ImageBodyView, public ITickable {
public:
    using ImageBodyView::ImageBodyView;

    const std::shared_ptr<PetLog>& petLog() const { return petLog_; }
    void setPetLog(std::shared_ptr<PetLog> log) { petLog_ = std::move(log); }
    // The pet called to the house, from its call until the adoption question is answered "no"
    // (while it is set the house calls no other). Held weakly: the pet view belongs to the map.
    std::shared_ptr<PetView> petView() const { return petView_.lock(); }
    void setPetView(const std::shared_ptr<PetView>& view) { petView_ = view; }

    void tick() override {}

private:
    std::shared_ptr<PetLog> petLog_;
    std::weak_ptr<PetView> petView_;
};

}  // namespace orvo
