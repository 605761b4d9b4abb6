#pragma once

#include "tutorial/steps/CoopSeatStep.h"

namespace orvo {

// The third seat of the co-op building.
class TF_239 : public CoopSeatStep {
public:
    TF_239();
};

}  // namespace orvo
