#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Buying a building: the player presses the first offer's build button in the build shop, and the
// building comes to cell (10, 1) for its placement. The step ends when the placement panel is up.
class TF_139 : public TFunc {
public:
    static constexpr GridPoint PLACEMENT_CELL{10, 1};

    void afterShowWords() override;
};

}  // namespace orvo
