#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Villager 8_6 arrives through the farm's entry, six cells in, and stays as a resident; the player
// then taps the villager.
class TF_221 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_6";
    static constexpr int CELLS_IN = 6;

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;
};

}  // namespace orvo
