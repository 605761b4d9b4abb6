#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The villager's wheel always lands on the fourth prize; the pointer goes when the spin starts and
// the step completes when the wheel stops.
class TF_271 : public ScriptStep {
public:
    static constexpr int FORCED_PRIZE = 3;
    void afterShowWords() override;
};

}  // namespace orvo
