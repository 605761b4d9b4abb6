#pragma once

#include "tutorial/steps/FruitTreePointStep.h"

namespace orvo {

// Picking fruit: a villager walks up to the front-most fruit tree and the player taps the tree. The
// silo's space check is off from here to the end of the tutorial chain, so the picking always fits.
class TF_129 : public FruitTreePointStep {
public:
    static constexpr const char* NPC_KEY = "8_2";
    static constexpr double CAMERA_SCALE = 1.5;
    static constexpr double CAMERA_FACTOR = 4;

    void beforeShowWords(CompFunc compFunc = {}) override;
};

}  // namespace orvo
