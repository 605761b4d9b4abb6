#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class AnimalView;
class BlockView;

// The first cow arrives: it is the farm's at once (map, animal and block records, so a save from
// here on holds it), walks up the main road and into the pasture, full and ready to be milked, and
// the villager who brings it follows; the words come when the villager has arrived.
class TF_174 : public TFunc {
public:
    static constexpr int COW_ID = 1;
    static constexpr const char* NPC_KEY = "8_15";
    static constexpr std::int64_t VISIT_SECONDS = 10;
    static constexpr double WALK_SCALE = 1.5;
    // Up the road from S to E, then along the top of the road into the pasture.
    static constexpr GridPoint ROAD_START{ROAD.x + 1, ROAD.y + 12};
    static constexpr GridPoint ROAD_END{ROAD.x + 1, ROAD.y + 1};
    static constexpr GridPoint ALONG_FROM{ROAD.x + 2, ROAD.y + 1};
    static constexpr GridPoint ALONG_TO{ROAD.x + 7, ROAD.y + 1};
    static constexpr GridRect PASTURE{2, 6, 4, 4};
    // The villager starts three cells further down the road and ends one cell beyond the cow's turn.
    static constexpr GridPoint NPC_START{ROAD.x + 1, ROAD.y + 15};
    static constexpr int NPC_END_X = ROAD.x + 8;
    static constexpr GridPoint CAMERA_CELL{ROAD.x + 6, ROAD.y + 1};

    void beforeShowWords(CompFunc compFunc = {}) override;

private:
    std::shared_ptr<AnimalView> addCow();
    std::shared_ptr<BlockView> addVillager();
    Route cowRoute() const;
    Route villagerRoute() const;
};

}  // namespace orvo
