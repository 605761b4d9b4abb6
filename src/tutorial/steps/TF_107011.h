#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// A chest "91_3" appears beside villager "8_2"; the player's tap collects it and the step completes a
// second later.
class TF_107011 : public ScriptStep {
public:
    static constexpr const char* CHEST_KEY = "91_3";
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
