#pragma once

#include "tutorial/steps/VillagerOrderStep.h"

namespace orvo {

// Villager "8_1" asks for the tutorial's own order (4 eggs, an apple, a rice); the tap on the
// villager opens its window, whose start completes the step.
class TF_268 : public VillagerOrderStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
