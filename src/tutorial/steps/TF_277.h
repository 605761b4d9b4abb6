#pragma once

#include "tutorial/steps/VillagerOrderStep.h"

namespace orvo {

// The camera on villager "8_1" before the words.
class TF_277 : public VillagerOrderStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
