#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The player pays in the open cost window; its removal completes the step, whichever button closed
// it.
class TF_294 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
