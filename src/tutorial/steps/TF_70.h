#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// A house's repair: the words wait for the repair panel that the last tap opened, then the player
// presses its repair button; the step ends a moment after the panel has closed.
class TF_70 : public TFunc {
public:
    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
