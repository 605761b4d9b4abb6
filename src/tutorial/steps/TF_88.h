#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The first shop guest: a scripted guest comes up the road ordering two eggs, for twice what they
// are worth; the player taps it, which opens its detail bar and ends the step.
class TF_88 : public ScriptStep {
public:
    static constexpr int SHOP_GUEST_ID = 1;
    static constexpr const char* GUEST_KEY = "34_1";
    static constexpr const char* GOOD = "19_7";
    static constexpr int GOOD_QTY = 2;
    static constexpr double REWARD_RATIO = 2;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
