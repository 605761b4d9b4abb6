#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// A second production slot: the player buys one with diamonds in the factory window.
class TF_115 : public TFunc {
public:
    static constexpr double END_DELAY = 0.5;

    void afterShowWords() override;
};

}  // namespace orvo
