#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The daily attendance reward: the player takes the first day's reward in the attendance window.
class TF_3 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
