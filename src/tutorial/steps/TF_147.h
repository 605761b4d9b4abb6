#pragma once

#include "tutorial/steps/AnimalPointStep.h"

namespace orvo {

// Collecting from the cows: the camera goes to the first cow (from the back of the map) that has
// given fewer than four products in its life; the step ends when its gather panel is up. Step 148
// sends the player back here while a cow is left.
class TF_147 : public AnimalPointStep {
public:
    static constexpr const char* COW_KEY = "68_1";
    static constexpr std::int64_t GATHERED_ENOUGH = 4;

protected:
    std::shared_ptr<AnimalView> findAnimal() const override;
    PanelTest isAwaitedPanel() const override;
};

}  // namespace orvo
