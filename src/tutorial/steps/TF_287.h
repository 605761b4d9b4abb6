#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera down the main road and on to the garage, whose tap while a delivery runs opens its
// progress window; that window's start completes the step.
class TF_287 : public ScriptStep {
public:
    static constexpr const char* GARAGE_PRESET_KEY = "16_767";
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
