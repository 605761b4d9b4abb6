#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The first villager walks up to the home and sits down with a request: the farm's first order.
class TF_1 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_1";
    // Where step 10 leaves the villager, and its seat in front of the home, three cells closer.
    static constexpr int FROM_DX = 4;
    static constexpr int FROM_DY = 4;
    static constexpr int SEAT_DY = 1;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
