#pragma once

#include <memory>

#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The adoption question for a pet that came to a pet house.
//
// To be filled with the pets: a second view of the pet as its picture; yes gives the walking pet a
// new pet record and adds it to the player's pets, no clears the house's link to the pet.
class PetSelectWindow : public PendingWindow {
public:
    PetSelectWindow(const std::shared_ptr<PetHouseView>& petHouseView, const std::shared_ptr<PetView>& petView)
        : PendingWindow(WHOLE_SCREEN, WHOLE_SCREEN, "the pet adoption", petView), petHouseView_(petHouseView) {}

    std::shared_ptr<PetHouseView> petHouseView() const { return petHouseView_.lock(); }
    std::shared_ptr<PetView> petView() const { return viewAs<PetView>(); }

private:
    std::weak_ptr<PetHouseView> petHouseView_;
};

}  // namespace orvo
