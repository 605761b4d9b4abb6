#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera on the block of the open placement panel, then the player confirms it; the panel's
// close completes the step.
class TF_1020614 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
