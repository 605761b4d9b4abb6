#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_12" visits: it walks up from the map's entry and the player taps it, which opens its
// window.
class TF_19700 : public VisitorStep {
public:
    TF_19700();
};

}  // namespace orvo
