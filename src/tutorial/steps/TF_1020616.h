#pragma once

#include "tutorial/steps/ConstructionWaitStep.h"

namespace orvo {

class SkipBuildPanel;

// The construction of the animal building "68_2" finishes, by time or by the skip button of the
// open skip panel; its end completes the step.
class TF_1020616 : public ConstructionWaitStep {
public:
    void afterShowWords() override;

private:
    void pointAtSkipButton(SkipBuildPanel& skip);
};

}  // namespace orvo
