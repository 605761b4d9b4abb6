#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The front-most fruit tree, tapped to open its panel. While the step waits, no other panel's
// "ready" reaches the root's later listeners.
class TF_229 : public TFunc {
public:
    void afterShowWords() override;

private:
    void waitForTreePanel();
};

}  // namespace orvo
