#pragma once

#include <cstdint>

#include "data/IDataQty.h"
#include "data/IHasLuckyGains.h"

namespace orvo {

class FruitField;
class FruitTree;
class Me;

// What a harvest on the map yields and how it reaches the player.
class HarvestGains {
public:
    HarvestGains() = delete;

    // A ripe field: the crop's experience, then the crop, as many as the field's record says (a
    // fertilised field yields its roll). The definition's own gains stay as they are.
    static DataQtyList ofField(const FruitField& crop, std::int64_t qty);
    // A tree picked `picked` times: that many fruits and as many experience points, whatever the
    // definition's experience gain says.
    static DataQtyList ofTree(const FruitTree& tree, std::int64_t picked);
    // Gathers the gains (lifetime counters, inventory, silo count, HUD), then rolls the table's lucky
    // gains for the player's level: the ones won go to the inventory and the silo count without
    // counting as gathered. Returns the gains followed by the lucky ones, for the pop-out.
    static DataQtyList gatherWithLuck(Me& me, const DataQtyList& gains, const LuckyGainList& luckyRows);
};

}  // namespace orvo
