#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// In the animal's gathering panel only "보기" takes the tap; the animal window's start completes
// the step.
class TF_251 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
