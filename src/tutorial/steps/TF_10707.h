#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// One more tap on the front-most fruit tree, with silo-space checks off until the tap.
class TF_10707 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
