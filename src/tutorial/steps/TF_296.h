#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Villager "8_5" walks to the corner of the map object of preset "16_771"; the arrival completes the step.
class TF_296 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
