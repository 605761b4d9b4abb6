#pragma once

#include "tutorial/steps/ConstructionWaitStep.h"

namespace orvo {

// The construction of the animal building "68_2": it completes the step when it finishes after the
// words, or the player opens the skip panel from the construction panel's in-progress button.
class TF_1020615 : public ConstructionWaitStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
