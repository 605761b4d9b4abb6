#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Villager "8_14" sets off to a cell beside the home house; the step does not wait for the walk.
class TF_10395 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
