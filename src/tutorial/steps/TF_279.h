#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// A scripted shop guest who asks for 10 eggs walks in once every window has closed; the tap on
// the guest opens its panel, whose "ready" completes the step.
class TF_279 : public ScriptStep {
public:
    static constexpr int GUEST_ID = 3;
    static constexpr const char* GUEST_VIEW_KEY = "34_3";
    static constexpr int EGGS = 10;
    static constexpr double GAIN_RATIO = 2;
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
