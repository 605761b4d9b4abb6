#pragma once

#include "tutorial/steps/FactoryVisitStep.h"

namespace orvo {

// Villager 8_15 steps forward gladly for the words, then hurries to just beyond the far corner of
// the dairy 6_5; the step ends when the walk does.
class TF_199 : public FactoryVisitStep {
public:
    static constexpr double WALK_TIME_SCALE = 3;
    // One cell towards +y on the screen; the villager's cell stays as it is.
    static constexpr double STEP_FORWARD_X = -50;
    static constexpr double STEP_FORWARD_Y = 25;

    TF_199() : FactoryVisitStep("8_15", "6_5") {}

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
