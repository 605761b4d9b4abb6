/*
 * Rewrites the order in the villager's record, files the record in the player's log, then waits
 * for the tap. Without the villager the step completes at once; without a record only the order is
 * skipped.
 */
#include "tutorial/steps/TF_268.h"

#include "data/DataQty.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "map/blockView/NpcView.h"
#include "ui/npc/NpcWindow.h"

namespace orvo {

void TF_268::afterShowWords() {
    auto villager = std::dynamic_pointer_cast<NpcView>(findViewByBlockKey(VILLAGER_KEY));
    if (!villager) {
        complete();
        return;
    }
    if (const auto record = villager->npcLog()) {
        // Replaces the whole list. Costs are negative, so -4 means four eggs to hand over.
        record->costs() = {DataQty::make(Product::EGG_KEY, -4), DataQty::make(Fruit::APPLE_KEY, -1),
                           DataQty::make(Fruit::RICE_KEY, -1)};
        me().npcLogger().add(record);
    }
    pointAndWaitForNpcWindow(villager);
}

}  // namespace orvo
