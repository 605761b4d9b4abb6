#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Villager 8_3 sits down; the words follow a moment later.
class TF_89 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_3";
    static constexpr double WORDS_DELAY = 0.5;

    void beforeShowWords(CompFunc compFunc) override;
};

}  // namespace orvo
