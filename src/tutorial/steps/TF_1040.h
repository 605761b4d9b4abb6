#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_10" visits: it walks in beside the map's entry and the player taps it, which opens its
// window.
class TF_1040 : public VisitorStep {
public:
    TF_1040();
};

}  // namespace orvo
