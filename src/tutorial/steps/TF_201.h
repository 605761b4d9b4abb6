#pragma once

#include "tutorial/steps/CoopSeatStep.h"

namespace orvo {

// The first seat of the co-op building.
class TF_201 : public CoopSeatStep {
public:
    TF_201();
};

}  // namespace orvo
