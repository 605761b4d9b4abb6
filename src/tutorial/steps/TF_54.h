#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The pet's villager strolls off and the dog runs off into the meadow; the words come when the dog
// has gone.
class TF_54 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_14";
    static constexpr const char* PET_KEY = "15_12";
    static constexpr double PET_SCALE = 3;
    static constexpr GridRect MEADOW{12, 16, 4, 4};

    void beforeShowWords(CompFunc compFunc = {}) override;
};

}  // namespace orvo
