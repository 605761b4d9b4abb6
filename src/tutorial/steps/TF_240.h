#pragma once

#include "tutorial/steps/CoopHelperChoiceStep.h"

namespace orvo {

// The second seat's helper: villager 8_1.
class TF_240 : public CoopHelperChoiceStep {
public:
    TF_240();
};

}  // namespace orvo
