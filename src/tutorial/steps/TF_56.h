#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class BlockView;

// A chest beside the first villager: the player taps it and the map collects it as it does every
// chest (its gains to the player, its view gone).
class TF_56 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_1";
    static constexpr const char* CHEST_KEY = "91_1";
    static constexpr double WORDS_DELAY = 0.5;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

private:
    std::weak_ptr<BlockView> chest_;
};

}  // namespace orvo
