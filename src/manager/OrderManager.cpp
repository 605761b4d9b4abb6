/*
 * Makes up a guest's order from a list of wishes. The wishes are filtered by level and price,
 * sorted by level gap, partly shuffled, and then bought from the front until the money, the order
 * lines or the candidates run out. The filter must come before the sort, because it sets the
 * player's level on each wish that the gap is measured from.
 */
#include "manager/OrderManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "data/meta/Shopping.h"
#include "helper/OrderHelper.h"
#include "helper/RandomGenerator.h"
#include "log/object/RecordJson.h"

namespace orvo {

ShoppingList OrderManager::findAvaShoppings(const ShoppingList& shoppings, std::int64_t budget, std::int64_t myLv) {
    ShoppingList candidates;
    for (const auto& wish : shoppings) {
        if (!wish) continue;
        auto goods = OrderHelper::orderableGoods(*wish);
        // Both limits are inclusive: goods at exactly the player's level or costing exactly the
        // budget stay in.
        if (!goods || goods->lv() > myLv || goods->coin() > budget) continue;
        wish->setMyLv(RecordJson::toListQty(myLv));
        candidates.push_back(wish);
    }
    return candidates;
}

void OrderManager::sortByLevelGap(ShoppingList& candidates) {
    // Each gap holds a fresh random fraction, so it is read once per candidate for the sort.
    std::vector<std::pair<double, ShoppingPtr>> keyed;
    keyed.reserve(candidates.size());
    for (const auto& wish : candidates) keyed.emplace_back(wish->levelGap(), wish);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) candidates[i] = keyed[i].second;
}

// More draws give smaller results: the average is 0.5 for c = 0 and 0.125 for c = 2.
double OrderManager::getRandom(int c) {
    double product = 1.0;
    for (int i = 0; i <= c; ++i) product *= RandomGenerator::current().random();
    return product;
}

void OrderManager::shuffle(ShoppingList& candidates) {
    const auto n = candidates.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The steps use one draw, then two, two, three, three and so on, so later picks come from
        // nearer the front.
        const double r = getRandom(static_cast<int>((i + 1) / 2));
        // The sine spreads r over the list: with n = 8, r = 0.5 gives index 5 and r = 0.125 gives
        // index 1.
        auto j = static_cast<std::size_t>(static_cast<double>(n) * std::sin(r * std::numbers::pi / 2.0));
        // Keeps the index inside the list should the product round up to n. An empty list never
        // gets here, so n - 1 cannot wrap.
        j = std::min(j, n - 1);
        if (j == 0) continue;
        auto moved = candidates[j];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
        candidates.insert(candidates.begin(), std::move(moved));
    }
}

void OrderManager::makeOrders(DataQtyList& gains, DataQtyList& costs, const ShoppingList& shoppings, int maxOrderNum,
                              double ratio, std::int64_t budget, std::int64_t myLv) const {
    gains.clear();
    costs.clear();
    ShoppingList candidates = findAvaShoppings(shoppings, budget, myLv);
    if (candidates.empty()) return;
    sortByLevelGap(candidates);
    shuffle(candidates);
    const auto orderNum = std::min<std::int64_t>(maxOrderNum, static_cast<std::int64_t>(candidates.size()));

    std::int64_t spent = 0;
    std::int64_t xp = 0;
    std::int64_t ordered = 0;
    while (spent < budget && !candidates.empty() && ordered < orderNum) {
        const std::int64_t left = budget - spent;
        const auto wish = candidates.front();
        candidates.erase(candidates.begin());
        const auto goods = wish->goods();
        const std::int64_t price = goods->coin();
        // A dearer candidate ends the order: cheaper ones behind it are not tried.
        if (left < price) break;
        // What the money allows, but no more than is wished for: with 100 left, a price of 30 and
        // a wish for 5, the cap is 3. A price of 0 gives a cap of 0, which avoids the division and
        // leaves free goods out.
        const std::int64_t cap = std::min<std::int64_t>(price == 0 ? 0 : left / price, wish->qty());
        // The last candidate takes its full cap. Any other gets a random count from 0 to the cap:
        // a cap of 3 and a draw of 0.6 give 2.
        const std::int64_t qty = candidates.empty()
                                     ? cap
                                     : static_cast<std::int64_t>(RandomGenerator::current().random() *
                                                                 static_cast<double>(cap + 1));
        // A count of 0 drops the wish without using up an order line.
        if (qty <= 0) continue;
        costs.push_back(DataQty::make(goods->key(), RecordJson::toListQty(-qty)));
        xp += static_cast<std::int64_t>(goods->xp()) * qty;
        spent += price * qty;
        ++ordered;
    }
    // The fraction is cut off: 90 spent at a ratio of 1.25 pays 112. Both gains are added even
    // when nothing was bought, and are then 0.
    const auto coin = static_cast<std::int64_t>(static_cast<double>(spent) * ratio);
    gains.push_back(DataQty::make(Param::COIN_KEY, RecordJson::toListQty(coin)));
    gains.push_back(DataQty::make(Param::XP_KEY, RecordJson::toListQty(xp)));
}

}  // namespace orvo
