/*
 * Fills a new seller's first three slots with field crops from the loaded tables, one slot for
 * each state to be shown. The tables must be loaded beforehand, since the crops and their prices
 * come from them. The slots differ only in goods, phase and start time, and list() writes all of
 * these in one reset.
 */
#include "demo/DemoSeller.h"

#include <utility>
#include <vector>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

constexpr int PRICE_FACTOR = 2;

std::vector<std::shared_ptr<Fruit>> fieldCrops() {
    std::vector<std::shared_ptr<Fruit>> crops;
    for (const auto& fruit : DataManager::current().getAllDataAs<Fruit>())
        if (fruit->fromField() == 1) crops.push_back(fruit);
    return crops;
}

// The price covers the whole lot, not one piece: 3 of a crop worth 4 coins are listed at 2 * 3 * 4
// = 24.
void list(Selling& slot, const Fruit& crop, int qty, std::int64_t startTime, int phase) {
    slot.reset(DataQty::make(crop.key(), qty), DataQty::make(Param::COIN_KEY, PRICE_FACTOR * qty * crop.coin()),
               startTime, phase);
}

}  // namespace

SellerPtr DemoSeller::makeInEveryPhase(std::string playerID) {
    const auto crops = fieldCrops();
    if (crops.empty()) {
        platform::logWarning("the demo seller has no field crop to offer");
        return nullptr;
    }
    // The index wraps round, so tables with fewer than three field crops still fill the slots:
    // with two, crop(2) is the first again. The empty check above keeps the modulo from dividing
    // by zero.
    const auto& crop = [&crops](std::size_t i) -> const Fruit& { return *crops[i % crops.size()]; };
    const std::int64_t now = SuperManager::ticker().currentTime();
    auto seller = Seller::makeFirst(std::move(playerID), OPEN_SLOTS);
    const auto& slots = seller->sellings();
    list(*slots[0], crop(0), 3, now, Selling::SELLING_PHASE);
    list(*slots[1], crop(1), 5, now, Selling::SOLD_PHASE);
    // One second past the limit, with the phase still on sale: the start time alone makes this
    // slot count as expired.
    list(*slots[2], crop(2), 2, now - Selling::EXPIRE_SECONDS - 1, Selling::SELLING_PHASE);
    return seller;
}

}  // namespace orvo
