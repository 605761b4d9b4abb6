#pragma once

#include "tutorial/steps/GarageStep.h"

namespace orvo {

// The garage tapped: the order window with its truck waiting, or the trip's progress while it is away.
class TF_164 : public GarageStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
