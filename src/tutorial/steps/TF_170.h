#pragma once

#include "tutorial/steps/NpcVisitStep.h"

namespace orvo {

// Villager 8_11 walks in for a visit only: without a record it is gone at the next start.
class TF_170 : public NpcVisitStep {
public:
    TF_170();
};

}  // namespace orvo
