#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Production: the player presses the make button of the selected first recipe; the step ends when
// the factory window has queued the job.
class TF_84 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
