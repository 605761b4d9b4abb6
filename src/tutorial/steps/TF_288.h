#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The player delivers the order in the open villager window; a second after the window announces
// the delivery the step completes.
class TF_288 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
