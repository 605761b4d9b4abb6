#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// In the silo's inventory window the player presses the upgrade button.
class TF_157 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
