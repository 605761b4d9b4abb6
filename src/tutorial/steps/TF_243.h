#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The co-op's rewards: the words wait for the reward window, then its confirm button sends the won
// rewards to the HUD and closes it, which ends the step.
class TF_243 : public TFunc {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
