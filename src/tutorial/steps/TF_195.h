#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The repair panel's button. The words wait for the panel to have grown in. Repairing opens the
// preset, which may start the row that waits on it at once, in place of this step: the step base
// then drops this step's completion, so it cannot end that row.
class TF_195 : public TFunc {
public:
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
