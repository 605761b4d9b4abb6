#pragma once

#include <memory>

#include "map/blockView/PetHouseView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The pop-over of an empty pet house.
//
// To be filled with the map panels: a chosen pet walks to the house from the far end of a route,
// then the adoption question opens.
class PetFeedPanel : public MapObjectPanel {
public:
    explicit PetFeedPanel(const std::shared_ptr<PetHouseView>& petHouseView) : MapObjectPanel(petHouseView) {}

    std::shared_ptr<PetHouseView> petHouseView() const { return viewAs<PetHouseView>(); }
};

}  // namespace orvo
