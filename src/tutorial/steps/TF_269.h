#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The attendance record starts afresh on the campaign that began first, and the attendance window
// opens on it; its start completes the step.
class TF_269 : public ScriptStep {
public:
    static constexpr int WIDTH = 1120;
    static constexpr int HEIGHT = 560;
    void afterShowWords() override;
};

}  // namespace orvo
