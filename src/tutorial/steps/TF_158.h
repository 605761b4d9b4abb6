#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The silo's upgrade: the player presses "업그레이드"; the step ends when the window has gone,
// upgraded or closed.
class TF_158 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
