#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Hands over to the level-up that the gathered experience brings.
class TF_272 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
