/*
 * Builds sellers from given slots or random ones; the villager variant only swaps in its key as
 * player id and leaves the rest to the other method.
 */
#include "helper/DummyHelper.h"

#include <utility>

#include "data/block/Npc.h"

namespace orvo {

SellerPtr DummyHelper::makeDummyPlayerSeller(std::int64_t lv, std::string playerID, std::int64_t startTime,
                                             std::optional<std::vector<SellingPtr>> sellings) {
    // Only a missing list is stocked at random; an empty list that was passed stays empty.
    if (!sellings) {
        sellings.emplace();
        for (int slot = 0; slot < RANDOM_SLOT_NUM; ++slot) sellings->push_back(Selling::makeRandom(lv));
    }
    return std::make_shared<Seller>(std::move(playerID), std::move(*sellings), startTime);
}

SellerPtr DummyHelper::makeNpcSeller(std::int64_t lv, const Npc& npc, std::int64_t startTime,
                                     std::optional<std::vector<SellingPtr>> sellings) {
    return makeDummyPlayerSeller(lv, npc.key(), startTime, std::move(sellings));
}

}  // namespace orvo
