#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Adopting the pet: the pet-select window's yes button; either answer closes the window and ends
// the step.
class TF_198 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
