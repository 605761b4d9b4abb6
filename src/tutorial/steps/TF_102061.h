#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera on villager "8_4", which walks six cells back after the words; the step does not
// wait for the walk.
class TF_102061 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
