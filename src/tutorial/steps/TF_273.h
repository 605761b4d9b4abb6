#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// Two points of experience before the words, then the hand-over to the level-up.
class TF_273 : public ScriptStep {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
