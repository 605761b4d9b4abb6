#pragma once

#include "tutorial/steps/HomeSeatStep.h"

namespace orvo {

// Villager 8_4 walks to the fourth seat before the home and sits down, which ends the step.
class TF_94 : public HomeSeatStep {
public:
    static constexpr const char* NPC_KEY = "8_4";
    static constexpr int SEAT = 4;

    void afterShowWords() override;
};

}  // namespace orvo
