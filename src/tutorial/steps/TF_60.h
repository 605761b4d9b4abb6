#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The build button: the HUD's bottom buttons come back and the player opens the build shop.
class TF_60 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
