#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The player closes the attendance window by its close button, shown once the day's reward is
// taken; without it there is nothing to point at and the step completes.
class TF_275 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
