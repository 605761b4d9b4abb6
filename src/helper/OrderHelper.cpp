/*
 * Turns wishes into orders, rewards, market slots and guild orders. Experience and coin amounts
 * come from worth(), and pass through RecordJson::toListQty before they enter a DataQty. Units
 * ordered by makeOrdersAndGains and the coin price of a market slot are stored as negative
 * quantities, while rewards keep their sign. makeOrdersAndGains reads the level from
 * PlayerProgress; the other methods that depend on a level take it from the caller.
 */
#include "helper/OrderHelper.h"

#include <cstdlib>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Station.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "data/item/Product.h"
#include "data/DataManager.h"
#include "data/meta/Shopping.h"
#include "helper/RandomGenerator.h"
#include "log/guild/GuildOrder.h"
#include "log/object/IHasOrderLogsAndGains.h"
#include "log/object/OrderLog.h"
#include "log/object/PlayerProgress.h"
#include "log/Selling.h"
#include "log/object/RecordJson.h"
#include "platform/core/Log.h"

namespace orvo {

std::shared_ptr<Item> OrderHelper::orderableGoods(const Shopping& wish) {
    auto goods = wish.goods();
    if (!goods) return nullptr;
    // The cast gives null for any other kind of item, so such goods are refused just like missing
    // ones.
    const bool orderable = std::dynamic_pointer_cast<Product>(goods) || std::dynamic_pointer_cast<Fruit>(goods) ||
                           std::dynamic_pointer_cast<Param>(goods);
    return orderable ? goods : nullptr;
}

std::int64_t OrderHelper::worth(std::int64_t unitWorth, std::int64_t qty, double ratio) {
    const double value = static_cast<double>(unitWorth) * static_cast<double>(qty) * ratio;
    // The negated comparison also catches NaN, which ends as 0. Both limits sit just inside the
    // 64-bit range, because casting a double beyond it is undefined. Within them the cast drops
    // the fraction: 7 x 3 x 0.5 = 10.5 gives 10.
    if (!(value < 9.2e18)) return value > 0 ? INT64_MAX : 0;
    if (value < -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

ShoppingList OrderHelper::findAvaShoppings(const ShoppingList& shoppings, std::int64_t lv) {
    ShoppingList candidates;
    for (const auto& wish : shoppings) {
        if (!wish) continue;
        auto goods = orderableGoods(*wish);
        // Both levels count: goods of level 5 in a wish of level 8 open at 8.
        if (goods && goods->lv() <= lv && wish->lv() <= lv) candidates.push_back(wish);
    }
    return candidates;
}

void OrderHelper::makeOrdersAndGains(DataQtyList& orders, DataQtyList& gains, const ShoppingList& shoppings,
                                     int orderNum, double ratio) {
    orders.clear();
    gains.clear();
    const std::int64_t lv = PlayerProgress::current().lv();
    const ShoppingList candidates = findAvaShoppings(shoppings, lv);
    if (candidates.empty()) return;
    const int count = static_cast<int>(candidates.size());
    // makeUniqueIndices throws for 0 and for more picks than the range holds, so the count is held
    // between 1 and the number of candidates.
    const int picks = std::min(std::max(orderNum, 1), count);
    // Level 25 gives 3 + 2 = 5; a draw of 0.5 then orders int(2.5) + 1 = 3 units.
    const std::int64_t maxQty = 3 + lv / 10;
    std::int64_t xp = 0;
    std::int64_t coin = 0;
    for (int index : RandomGenerator::current().makeUniqueIndices(0, count - 1, picks)) {
        // Relies on findAvaShoppings having dropped the wishes without goods.
        const auto goods = candidates[static_cast<std::size_t>(index)]->goods();
        const auto qty =
            static_cast<std::int64_t>(RandomGenerator::current().random() * static_cast<double>(maxQty)) + 1;
        orders.push_back(DataQty::make(goods->key(), RecordJson::toListQty(-qty)));
        xp += worth(goods->xp(), qty, ratio);
        coin += worth(goods->coin(), qty, ratio);
    }
    gains.push_back(DataQty::make(Param::XP_KEY, RecordJson::toListQty(xp)));
    gains.push_back(DataQty::make(Param::COIN_KEY, RecordJson::toListQty(coin)));
}

void OrderHelper::makeSelling(std::int64_t lv, Selling& selling) {
    constexpr int UNITS = 10;
    const auto market = DataManager::current().getDataByKeyAs<Station>(Station::MARKET_STATION_KEY);
    ShoppingList open;
    if (market) {
        for (const auto& wish : market->shoppings()) {
            // Only the wish's own level decides here; the level and kind of the goods are not
            // checked, unlike in findAvaShoppings.
            if (wish && wish->goods() && wish->lv() <= lv) open.push_back(wish);
        }
    }
    if (open.empty()) {
        platform::logWarning("the market station offers no goods at this level; the slot stays as it was");
        return;
    }
    const auto at = static_cast<std::size_t>(RandomGenerator::current().random() * static_cast<double>(open.size()));
    // The min keeps the index on the last wish should a draw reach 1.
    const auto goods = open[std::min(at, open.size() - 1)]->goods();
    // Goods worth 7 coins each are offered as 10 units for -70 coins.
    selling.reset(DataQty::make(goods->key(), UNITS),
                  DataQty::make(Param::COIN_KEY, RecordJson::toListQty(-worth(goods->coin(), UNITS, 1.0))),
                  SuperManager::ticker().currentTime(), Selling::SELLING_PHASE);
}

DataQtyList OrderHelper::getXpCoinGain(const DataQtyList& costs, double ratio) {
    std::int64_t xp = 0;
    std::int64_t coin = 0;
    for (const auto& cost : costs) {
        // Null costs and records that are no Item are skipped; if nothing counts, both returned
        // entries are still there with 0.
        auto goods = cost ? std::dynamic_pointer_cast<Item>(cost->data()) : nullptr;
        if (!goods) continue;
        // Costs may be negative, so the magnitude is used: -4 units at 3 experience and ratio 0.5
        // give 6.
        const std::int64_t qty = std::llabs(static_cast<long long>(cost->qty()));
        xp += worth(goods->xp(), qty, ratio);
        coin += worth(goods->coin(), qty, ratio);
    }
    return {DataQty::make(Param::XP_KEY, RecordJson::toListQty(xp)),
            DataQty::make(Param::COIN_KEY, RecordJson::toListQty(coin))};
}

void OrderHelper::makeStationOrderLogsAndGains(IHasOrderLogsAndGains& record, const Shopping& order, double ratio) {
    auto goods = order.goods();
    // Without goods the record keeps the costs and gains it had; otherwise both are replaced, not
    // extended.
    if (!goods) return;
    record.costs() = {OrderLog::make(*goods, order.qty())};
    record.gains() = {DataQty::make(Param::XP_KEY, RecordJson::toListQty(worth(goods->xp(), order.qty(), ratio))),
                      DataQty::make(Param::COIN_KEY, RecordJson::toListQty(worth(goods->coin(), order.qty(), ratio)))};
}

std::shared_ptr<GuildOrder> OrderHelper::makeGuildOrder(std::string key, int lv, int startTime, int duration,
                                                        double dataGainRatio, double communismRatio, int qty) {
    std::string dataKey;
    if (lv == 1) {
        // If the fruit is not found, the order is still made, with an empty data key.
        if (const auto fruit = DataManager::current().getData<Fruit>(Fruit::RICE_ID)) dataKey = fruit->key();
    }
    return std::make_shared<GuildOrder>(GuildOrder::Terms{
        .key = std::move(key),
        .startTime = startTime,
        .duration = duration,
        .dataKey = std::move(dataKey),
        .qty = qty,
        .gains = {DataQty::make(Param::DIA_KEY, qty)},
        .dataGainRatio = dataGainRatio,
        .communismRatio = communismRatio,
    });
}

}  // namespace orvo
