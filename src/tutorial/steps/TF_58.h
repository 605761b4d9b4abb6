#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Feeding the pet house brings the dog that came with the villager, never a lucky draw; the step
// ends when the adoption window has started.
class TF_58 : public TFunc {
public:
    static constexpr const char* PET_KEY = "15_12";

    void afterShowWords() override;
};

}  // namespace orvo
