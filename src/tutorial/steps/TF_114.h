#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// In the open quest window, the first goal's hint button; the first hint balloon the window opens,
// for any goal, ends the step.
class TF_114 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
