#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class NpcView;

// The first villager arrives: it jumps out beside the front-most fruit tree, hops five times for
// joy and, after its words, walks to the front of the home, where step 1 takes it on. It stays one
// of the farm's villagers and is saved with the game.
class TF_10 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_1";
    static constexpr int LEAPS = 5;
    static constexpr double LEAP_PAUSE = 0.125;
    static constexpr double LEAP_SECONDS = 0.375;
    static constexpr double LEAP_DISTANCE = 25;
    // Where it ends, in front of the home: (home.x + 4, home.y + home.h + 4).
    static constexpr int END_DX = 4;
    static constexpr int END_DY = 4;

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

    int leapCount() const { return leapCount_; }

private:
    std::shared_ptr<NpcView> addVillager();
    void leap(CompFunc afterLastLeap);

    std::weak_ptr<NpcView> villager_;
    int leapCount_ = 0;
};

}  // namespace orvo
