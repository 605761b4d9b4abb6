#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The first offer of the open build shop goes on the map at the cell (4, -18); its placement panel's
// "ready" completes the step.
class TF_1020613 : public ScriptStep {
public:
    static constexpr GridPoint PLACEMENT_CELL{4, -18};
    void afterShowWords() override;
};

}  // namespace orvo
