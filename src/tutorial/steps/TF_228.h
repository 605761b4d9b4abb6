#pragma once

#include "tutorial/steps/FruitTreeToolStep.h"

namespace orvo {

// Fertilising a fruit tree, tried again from the tree's tap until the tree is fertilised.
class TF_228 : public FruitTreeToolStep {
public:
    TF_228();
};

}  // namespace orvo
