#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The trip window's skip button, which ends the truck's trip at once for diamonds. The window
// going, however it goes, ends the step.
class TF_155 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
