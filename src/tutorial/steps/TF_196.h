#pragma once

#include "tutorial/steps/FactoryVisitStep.h"

namespace orvo {

// Villager 8_7 walks to just beyond the far corner of the workshop 6_30, is glad to be there, and
// sits down once the words have closed.
class TF_196 : public FactoryVisitStep {
public:
    static constexpr double WALK_TIME_SCALE = 1.5;

    TF_196() : FactoryVisitStep("8_7", "6_30") {}

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
