#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The running co-op building, tapped to open its progress window. A developer run may find the work
// already over and the building opening its start window instead; either window ends the step.
class TF_206 : public TFunc {
public:
    static constexpr const char* BUILDING_KEY = "85_2";

    void afterShowWords() override;
};

}  // namespace orvo
