#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The villager who brought the first cow sits down in front of the home.
class TF_14 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_15";

    void afterShowWords() override;
};

}  // namespace orvo
