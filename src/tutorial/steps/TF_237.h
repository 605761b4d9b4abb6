#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The camera goes to the co-op building; its tap opens the co-op window, which ends the step.
class TF_237 : public TFunc {
public:
    static constexpr const char* PRESET_KEY = "16_771";

    void afterShowWords() override;
};

}  // namespace orvo
