#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_14" visits: it walks in beside the map's entry and the player taps it, which opens its
// window.
class TF_10394 : public VisitorStep {
public:
    TF_10394();
};

}  // namespace orvo
