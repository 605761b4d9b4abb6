#pragma once

#include "tutorial/steps/RanchGatherStep.h"

namespace orvo {

// Gathering with the first tool of the animal's panel; when the panel has gone and some animal
// "68_2" has been gathered fewer than four times, the player goes back to step 290.
class TF_291 : public RanchGatherStep {
public:
    static constexpr const char* RETRY_ID = "290";
    void afterShowWords() override;

    private:
    static bool everyAnimalGathered();
};

}  // namespace orvo
