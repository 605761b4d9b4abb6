#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// The player renames the animal of the open animal window, as its "CHANGE" does; an empty entry
// keeps the name it had.
class TF_254 : public ScriptStep {
public:
    void afterShowWords() override;
};

}  // namespace orvo
