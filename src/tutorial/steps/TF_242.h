#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Finishing the running co-op at once, free of its diamond cost: cost checks are off only while the
// step waits for the reward window that finishing opens.
class TF_242 : public TFunc {
public:
    void afterShowWords() override;
    void complete() override;
};

}  // namespace orvo
