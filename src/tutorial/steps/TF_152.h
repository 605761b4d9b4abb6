#pragma once

#include "tutorial/steps/FruitTreePointStep.h"

namespace orvo {

// Picking fruit again: the camera goes to the first tree with fruit (from the back of the map) and
// the player taps it; step 286 works in its panel.
class TF_152 : public FruitTreePointStep {
public:
    static constexpr const char* TREE_KEY = "67_18";

    void beforeShowWords(CompFunc compFunc = {}) override;
};

}  // namespace orvo
