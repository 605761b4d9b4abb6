#pragma once

#include "tutorial/steps/NpcChestStep.h"

namespace orvo {

// Villager 8_2 leaves chest 91_3 beside itself.
class TF_165 : public NpcChestStep {
public:
    TF_165();
};

}  // namespace orvo
