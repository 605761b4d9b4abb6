#pragma once

#include "tutorial/steps/CoopPartStep.h"

namespace orvo {

// The co-op window's rewards.
class TF_203 : public CoopPartStep {
public:
    TF_203();
};

}  // namespace orvo
