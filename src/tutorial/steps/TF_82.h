#pragma once

#include "tutorial/steps/ConstructionStep.h"

namespace orvo {

// Waiting for a construction: the words come unless it is over already; after them the player may
// speed it up with the skip panel's button. The step ends when the construction is over.
class TF_82 : public ConstructionStep {
public:
    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
