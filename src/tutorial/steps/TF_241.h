#pragma once

#include "tutorial/steps/CoopHelperChoiceStep.h"

namespace orvo {

// The third seat's helper: villager 8_5.
class TF_241 : public CoopHelperChoiceStep {
public:
    TF_241();
};

}  // namespace orvo
