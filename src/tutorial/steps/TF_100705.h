#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The field of record key "1" ripens at once and the player taps it for the harvest. No placed field
// has that key on the farms the game makes, and the step then goes on at once.
class TF_100705 : public ScriptStep {
public:
    static constexpr const char* FIELD_KEY = "1";
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
