#pragma once

#include "tutorial/steps/PetStep.h"

namespace orvo {

// The pet, tapped to open the window that offers to keep it.
class TF_135 : public PetStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
