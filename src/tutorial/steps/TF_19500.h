#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_20" visits: it walks up from the map's entry and the player taps it, which opens its
// window.
class TF_19500 : public VisitorStep {
public:
    TF_19500();
};

}  // namespace orvo
