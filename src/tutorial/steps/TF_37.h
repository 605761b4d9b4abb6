#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class BlockView;

// The pet's villager walks to the pet house; the player taps the house and its feed panel opens.
class TF_37 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_14";
    static constexpr const char* PET_HOUSE_KEY = "29_2";
    static constexpr double WALK_SCALE = 1.5;
    static constexpr double CAMERA_SCALE = 1.5;
    static constexpr double CAMERA_FACTOR = 8;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
