#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The gathering loop of the ranch's animals "68_2": it goes on until each has been gathered four times.
class RanchGatherStep : public ScriptStep {
protected:
    static constexpr const char* ANIMAL_KEY = "68_2";
    static constexpr int GATHERINGS = 4;
};

}  // namespace orvo
