#pragma once

#include "tutorial/steps/GarageStep.h"

namespace orvo {

// The garage with its truck waiting, tapped to open the order window.
class TF_164 : public GarageStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
