#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_14" visits: it walks up from the map's entry and the player taps it, which opens its
// window.
class TF_15100 : public VisitorStep {
public:
    TF_15100();
};

}  // namespace orvo
