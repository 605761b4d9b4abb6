#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Gathering a fruit tree with the sickle of its panel; when the panel has gone and no tree has been
// gathered as often as it holds fruit, the player goes back to step 152 for another tree.
class TF_286 : public ScriptStep {
public:
    static constexpr const char* RETRY_ID = "152";
    void afterShowWords() override;

    private:
    static bool someTreeGatheredToCapacity();
};

}  // namespace orvo
