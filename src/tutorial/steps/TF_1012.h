#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The tap on the field of record key "1" opens its sowing panel, whose "ready" completes the step.
// No placed field has that key on the farms the game makes, and the step then completes at once.
class TF_1012 : public ScriptStep {
public:
    static constexpr const char* FIELD_KEY = "1";
    void afterShowWords() override;
};

}  // namespace orvo
