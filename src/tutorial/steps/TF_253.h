#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// One point of experience; the gauge shows it at its next refresh.
class TF_253 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
