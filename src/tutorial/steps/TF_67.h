#pragma once

#include "tutorial/steps/ConstructionStep.h"

namespace orvo {

// A building under construction: the step ends when the construction is over or, when the player
// taps the in-progress button, when the speed-up panel is ready. An end of the construction while
// the words show ends the step as soon as they close.
class TF_67 : public ConstructionStep {
public:
    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

protected:
    void finish() override;

private:
    StepSession::WaiterId skipPanelWaiter_ = 0;
};

}  // namespace orvo
