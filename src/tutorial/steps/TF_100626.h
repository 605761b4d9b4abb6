#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera on villager "8_1" before the words.
class TF_100626 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
