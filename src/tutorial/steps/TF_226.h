#pragma once

#include "tutorial/steps/NpcVisitStep.h"

namespace orvo {

// Villager 8_2 walks in and stays, with an order due soon.
class TF_226 : public NpcVisitStep {
public:
    TF_226();
};

}  // namespace orvo
