#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The land deed over its congratulation screen; a tap on the deed closes both, and the
// congratulation screen's close completes the step.
class TF_266 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
