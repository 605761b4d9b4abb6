#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Waiting for a production: after the words the player may finish it with the skip button; the step
// ends a second after the production is over, however it ended.
class TF_86 : public TFunc {
public:
    static constexpr double END_DELAY = 1;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

private:
    void finish();

    bool wordsOver_ = false;
    bool produced_ = false;
    bool finishing_ = false;
    StepSession::WaiterId producedWaiter_ = 0;
    StepSession::WaiterId skipWaiter_ = 0;
};

}  // namespace orvo
