#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The pet's villager and the dog come up the main road side by side, the dog a little ahead; the
// words come when the dog has arrived. The villager's visit is saved with the game.
class TF_64 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_14";
    static constexpr const char* PET_KEY = "15_12";
    static constexpr std::int64_t VISIT_SECONDS = 10;
    static constexpr double SPEED = 1.5;
    static constexpr GridPoint PET_END_OFFSET{2, 0};
    static constexpr GridPoint NPC_START_OFFSET{0, 2};
    static constexpr GridPoint NPC_END_OFFSET{1, 0};

    void beforeShowWords(CompFunc compFunc = {}) override;
};

}  // namespace orvo
