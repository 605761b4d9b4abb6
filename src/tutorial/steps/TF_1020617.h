#pragma once

#include "tutorial/steps/FinishedBuildingStep.h"

namespace orvo {

// The camera on the finished construction, then its panel's open button opens the building; the
// panel's close completes the step.
class TF_1020617 : public FinishedBuildingStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
