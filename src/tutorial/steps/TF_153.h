#pragma once

#include "tutorial/steps/AnimalPointStep.h"

namespace orvo {

// Feeding: the camera goes to the first hungry chicken from the back of the map; the step ends when
// its feed panel is up. Step 48 sends the player back here while a chicken is hungry.
class TF_153 : public AnimalPointStep {
public:
    static constexpr const char* CHICKEN_KEY = "68_2";

protected:
    std::shared_ptr<AnimalView> findAnimal() const override;
    PanelTest isAwaitedPanel() const override;
};

}  // namespace orvo
