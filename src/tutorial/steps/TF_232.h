#pragma once

#include "tutorial/steps/FruitTreeToolStep.h"

namespace orvo {

// Gathering a fruit tree with the sickle, tried again from the tree's tap while 2 or more fruits are left.
class TF_232 : public FruitTreeToolStep {
public:
    // The tree counts as gathered with fewer fruits than this left on it.
    static constexpr std::int64_t GATHERED_BELOW = 2;

    TF_232();
};

}  // namespace orvo
