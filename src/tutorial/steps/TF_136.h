#pragma once

#include "tutorial/steps/PetStep.h"

namespace orvo {

// The pet, tapped to open its detail bar.
class TF_136 : public PetStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
