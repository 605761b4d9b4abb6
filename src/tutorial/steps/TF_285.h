#pragma once

#include "tutorial/steps/VillagerOrderStep.h"

namespace orvo {

// The camera on villager "8_1", then the tap on it opens its window, whose start completes the step.
class TF_285 : public VillagerOrderStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
