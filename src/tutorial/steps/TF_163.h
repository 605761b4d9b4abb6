#pragma once

#include "tutorial/steps/GarageStep.h"

namespace orvo {

// The garage without a truck, tapped to open its truck shop.
class TF_163 : public GarageStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
