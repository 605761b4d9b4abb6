/*
 * Builds the gain lists for fields and trees and books them with the player, adding lucky extras.
 */
#include "ui/panel/HarvestGains.h"

#include "data/DataQty.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/item/Param.h"
#include "helper/GainHelper.h"
#include "log/Me.h"

namespace orvo {

DataQtyList HarvestGains::ofField(const FruitField& crop, std::int64_t qty) {
    DataQtyList gains;
    // Experience goes in first, with the definition's own quantity. A crop worth 3 points that
    // yields 7 gives 3 points and 7 fruits. A gain the crop lacks is left out.
    if (const auto xp = crop.xpGain()) gains.push_back(DataQty::make(xp->key(), xp->qty()));
    if (const auto fruit = crop.fruitGain()) gains.push_back(DataQty::make(fruit->key(), int(qty)));
    return gains;
}

DataQtyList HarvestGains::ofTree(const FruitTree& tree, std::int64_t picked) {
    DataQtyList gains;
    if (const auto fruit = tree.fruitGain()) gains.push_back(DataQty::make(fruit->key(), int(picked)));
    const auto xp = tree.xpGain();
    // Experience is added even when the tree defines none, under the general key.
    gains.push_back(DataQty::make(xp ? xp->key() : Param::XP_KEY, int(picked)));
    return gains;
}

DataQtyList HarvestGains::gatherWithLuck(Me& me, const DataQtyList& gains, const LuckyGainList& luckyRows) {
    me.gatherItems(gains);
    DataQtyList all = gains;
    // The level is read after the gains are booked, so if they raised it, the roll uses the new
    // one.
    const DataQtyList lucky = GainHelper::getLuckyGains(int(me.lv()), luckyRows);
    if (!lucky.empty()) {
        me.gainItems(lucky);
        // Lucky gains are appended and not merged, so the same key can appear twice in the result.
        all.insert(all.end(), lucky.begin(), lucky.end());
    }
    return all;
}

}  // namespace orvo
