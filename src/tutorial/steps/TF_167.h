#pragma once

#include "tutorial/steps/NpcVisitStep.h"

namespace orvo {

// Villager 8_5 walks in and stays as a resident.
class TF_167 : public NpcVisitStep {
public:
    TF_167();
};

}  // namespace orvo
