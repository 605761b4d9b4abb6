#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The open quest window's close button; a completed quest's reward flies out before it goes. The
// step ends when a quest window has gone.
class TF_132 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
