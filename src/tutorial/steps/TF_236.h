#pragma once

#include "tutorial/steps/CoopPartStep.h"

namespace orvo {

// The co-op window's needed items.
class TF_236 : public CoopPartStep {
public:
    TF_236();
};

}  // namespace orvo
