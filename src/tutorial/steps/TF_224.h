#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The station window's first order; the first order filled, whichever it is, ends the step.
class TF_224 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
