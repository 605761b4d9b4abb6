#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The order window's first order, chosen for the truck.
class TF_120 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
