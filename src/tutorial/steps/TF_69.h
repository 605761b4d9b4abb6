#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// A villager walks to the shop and the player taps the shop.
class TF_69 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_3";
    static constexpr const char* SHOP_KEY = "13_26";

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;
};

}  // namespace orvo
