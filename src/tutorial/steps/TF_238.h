#pragma once

#include "tutorial/steps/CoopSeatStep.h"

namespace orvo {

// The second seat of the co-op building.
class TF_238 : public CoopSeatStep {
public:
    TF_238();
};

}  // namespace orvo
