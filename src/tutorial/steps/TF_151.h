#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The villager window's close button; the window going, however it goes, ends the step.
class TF_151 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
