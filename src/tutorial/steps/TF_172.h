#pragma once

#include "tutorial/steps/NpcVisitStep.h"

namespace orvo {

// Villager 8_7 walks in and stays as a resident.
class TF_172 : public NpcVisitStep {
public:
    TF_172();
};

}  // namespace orvo
