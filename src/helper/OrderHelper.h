#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "data/IHasShoppings.h"

namespace orvo {

class GuildOrder;
class IHasOrderLogsAndGains;
class Item;
class Selling;
class Shopping;

// The order makers of the villagers and a few small payloads built on wishes.
class OrderHelper {
public:
    OrderHelper() = delete;

    // Empties both lists and refills them: orderNum distinct wishes open at the player's level, each
    // of 1 to 3 + level / 10 units whatever the wish's own quantity; gains are experience, then
    // coin. Both stay empty when no wish fits.
    static void makeOrdersAndGains(DataQtyList& orders, DataQtyList& gains, const ShoppingList& shoppings,
                                   int orderNum = 1, double ratio = 1.0);
    // [experience, coin] that the costs are worth at ratio; costs whose goods are missing add nothing.
    static DataQtyList getXpCoinGain(const DataQtyList& costs, double ratio);
    // A guild order under that key: at level 1 qty of the first fruit (no item at any other level),
    // rewarding qty diamonds, with nothing delivered yet.
    static std::shared_ptr<GuildOrder> makeGuildOrder(std::string key, int lv, int startTime, int duration,
                                                      double dataGainRatio = 1, double communismRatio = 0.5,
                                                      int qty = 10);
    // One order line of the wish's quantity and what it pays, as the record's costs and gains.
    static void makeStationOrderLogsAndGains(IHasOrderLogsAndGains& record, const Shopping& order, double ratio = 1.0);

    // Stocks a slot-market slot: one wish of the market station ("30_2") open at lv, chosen uniformly,
    // offered 10 at a time for 10 x the goods' worth in coins (a negative quantity), selling, started
    // now. A station without such a wish leaves the slot as it was.
    static void makeSelling(std::int64_t lv, Selling& selling);

    // The wishes whose goods and own level are open at lv.
    static ShoppingList findAvaShoppings(const ShoppingList& shoppings, std::int64_t lv);
    // The wish's goods when they may be ordered at all (products, fruit and parameters).
    static std::shared_ptr<Item> orderableGoods(const Shopping& wish);
    // int(worth x qty x ratio), held to the 64-bit range.
    static std::int64_t worth(std::int64_t unitWorth, std::int64_t qty, double ratio);
};

}  // namespace orvo
