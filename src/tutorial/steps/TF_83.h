#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The finished building is opened with the construction panel's open button, while the villager who
// built it walks off the farm down the main road.
class TF_83 : public TFunc {
public:
    static constexpr const char* NPC_KEY = "8_7";
    static constexpr GridPoint ROAD_TOP{ROAD.x + 1, ROAD.y + 1};
    static constexpr GridPoint ROAD_EXIT{ROAD.x + 1, ROAD.y + 12};

    void beforeShowWords(CompFunc compFunc = {}) override;
    void afterShowWords() override;

private:
    void sendBuilderAway();
};

}  // namespace orvo
