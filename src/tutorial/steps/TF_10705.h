#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The player finishes a fruit tree's growth at once with the skip button of its growth panel. The
// growth panel opens for fields only, so when the open one is a field's, or none is open and the
// front-most tree is not ripe, there is nothing to wait for and the step completes after its words.
class TF_10705 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
