#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class PetView;

// The pet steps: the player's pet "15_12" on the map.
class PetStep : public TFunc {
public:
    static constexpr const char* PET_KEY = "15_12";

protected:
    static std::shared_ptr<PetView> petView();
    // Points at the pet; without one the step completes at once and none comes back.
    std::shared_ptr<PetView> pointAtPetOrComplete();
};

}  // namespace orvo
