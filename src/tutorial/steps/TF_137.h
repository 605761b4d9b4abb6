#pragma once

#include "tutorial/steps/PetStep.h"

namespace orvo {

// The pet back from its walk, tapped to collect the reward it brought.
class TF_137 : public PetStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
