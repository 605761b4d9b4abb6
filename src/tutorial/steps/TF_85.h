#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Choosing a recipe: the player taps the first recipe of the factory window, which selects it and
// so shows its make button for the next step.
class TF_85 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
