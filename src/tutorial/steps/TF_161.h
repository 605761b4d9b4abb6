#pragma once

#include "tutorial/steps/NpcVisitStep.h"

namespace orvo {

// Villager 8_3 walks in and stays as a resident.
class TF_161 : public NpcVisitStep {
public:
    TF_161();
};

}  // namespace orvo
