#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The words wait for the first panel's "ready" (the repair panel's), stopped at the root; then
// the repair button repairs the building and the panel's close completes the step.
class TF_108021 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
