#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The wheel button of the villager window, when one is open; the wheel window's start completes the step.
class TF_289 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
