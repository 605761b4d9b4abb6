#pragma once

#include "tutorial/steps/AnimalPointStep.h"

namespace orvo {

// Gathering from a chicken: the camera goes to the first chicken (from the back of the map) that
// has given fewer than three eggs in its life, and the step ends when its gather panel is up.
// Step 50 sends the player back here while a chicken is left.
class TF_8 : public AnimalPointStep {
public:
    static constexpr const char* CHICKEN_KEY = "68_2";
    static constexpr std::int64_t GATHERED_ENOUGH = 3;

protected:
    std::shared_ptr<AnimalView> findAnimal() const override;
    PanelTest isAwaitedPanel() const override;
};

}  // namespace orvo
