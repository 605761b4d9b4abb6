#pragma once

#include "tutorial/steps/NpcChestStep.h"

namespace orvo {

// Villager 8_5 leaves chest 91_2 beside itself; the camera goes to the villager for the words.
class TF_159 : public NpcChestStep {
public:
    TF_159();

    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
