#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Every window closes; the empty window layer completes the step.
class TF_276 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
