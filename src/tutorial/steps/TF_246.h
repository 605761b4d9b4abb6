#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// A look over the farm from afar, then the camera on villager "8_6".
class TF_246 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
