#pragma once

#include "tutorial/steps/CoopHelperChoiceStep.h"

namespace orvo {

// The first seat's helper: villager 8_4.
class TF_202 : public CoopHelperChoiceStep {
public:
    TF_202();
};

}  // namespace orvo
