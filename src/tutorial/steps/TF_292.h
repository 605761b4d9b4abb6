#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The camera over the farm before the words.
class TF_292 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
