#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Placing the bought building: the player confirms its placement; the step ends when the build
// shop, hidden meanwhile, has closed and no window is left.
class TF_81 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
