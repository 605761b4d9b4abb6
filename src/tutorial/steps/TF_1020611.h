#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The HUD's bottom buttons show; the build button opens the build shop, whose start completes the step.
class TF_1020611 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
