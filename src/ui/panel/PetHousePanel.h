#pragma once

#include <memory>

#include "map/blockView/PetHouseView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The feed button of a pet house whose pet is at home.
//
// To be filled with the map panels: feeding restarts the pet's record for 60 seconds.
class PetHousePanel : public MapObjectPanel {
public:
    PetHousePanel(int pw, int ph, const std::shared_ptr<PetHouseView>& petHouseView)
        : MapObjectPanel(petHouseView, pw, ph) {}

    std::shared_ptr<PetHouseView> petHouseView() const { return viewAs<PetHouseView>(); }
};

}  // namespace orvo
