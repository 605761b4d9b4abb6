#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera on the farm's first animal before the words.
class TF_250 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
