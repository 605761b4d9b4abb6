#pragma once

#include "tutorial/steps/RanchGatherStep.h"

namespace orvo {

// The camera on an animal "68_2" gathered fewer than four times; the tap on it opens its
// gathering panel, whose "ready" completes the step (a hungry animal's feeding panel does not).
class TF_290 : public RanchGatherStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
