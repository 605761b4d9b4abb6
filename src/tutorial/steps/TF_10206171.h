#pragma once

#include "tutorial/steps/ScriptStep.h"

namespace orvo {

// A player without enough feed for the animal "68_2" finds a chest of 3 rice beside the home house
// and collects it. The rice is that chest's own content: the chest definition keeps the gains it was
// loaded with, so another chest of it later holds what the table says.
class TF_10206171 : public ScriptStep {
public:
    static constexpr const char* CHEST_KEY = "91_1";
    static constexpr int RICE = 3;
    static constexpr GridPoint FALLBACK_CELL{-10, 40};
    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

    private:
    static bool hasFeed();
    void placeRiceChest(CompFunc then);
};

}  // namespace orvo
