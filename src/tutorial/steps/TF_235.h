#pragma once

#include "tutorial/steps/CoopPartStep.h"

namespace orvo {

// The co-op window's goal.
class TF_235 : public CoopPartStep {
public:
    TF_235();
};

}  // namespace orvo
