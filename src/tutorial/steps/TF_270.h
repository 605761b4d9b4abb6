#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The words wait until every window has closed.
class TF_270 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
