#pragma once

#include "tutorial/steps/CoopWindowStep.h"

namespace orvo {

// The co-op's start button: it spends the costs, starts the work with the seated helpers and closes
// the window, which completes the step.
class TF_205 : public CoopWindowStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
