#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The hint balloon's go button: it closes the windows and takes the camera to where the goal is
// worked on. The step ends at the next camera move that finishes once the balloon has gone.
class TF_138 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
