#pragma once

#include "tutorial/steps/FactoryStep.h"

namespace orvo {

// The player taps the factory "6_30".
class TF_10803 : public FactoryStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
