#pragma once

#include "tutorial/steps/VisitorStep.h"

namespace orvo {

// Villager "8_19" visits: it walks up from the map's entry and the player taps it, which opens its
// window.
class TF_16000 : public VisitorStep {
public:
    TF_16000();
};

}  // namespace orvo
