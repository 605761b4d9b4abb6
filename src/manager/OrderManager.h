#pragma once

#include <cstdint>

#include "data/IDataQty.h"
#include "data/IHasShoppings.h"

namespace orvo {

// Makes the orders of the customers who come with a coin budget: shop guests and truck guests.
// Holds no state; reached as SuperManager::orderManager().
class OrderManager {
public:
    // Empties gains and costs and refills them: costs gets up to maxOrderNum negative order lines
    // within the budget, gains the coin worth of the order times ratio, then its experience. Both
    // stay empty when no wish is orderable at myLv within the budget.
    void makeOrders(DataQtyList& gains, DataQtyList& costs, const ShoppingList& shoppings, int maxOrderNum = 1,
                    double ratio = 1.0, std::int64_t budget = 10000, std::int64_t myLv = 0) const;

    // The wishes whose goods can be ordered at myLv within the budget, in list order; each one's
    // myLv is set for the level gap that orders them.
    static ShoppingList findAvaShoppings(const ShoppingList& shoppings, std::int64_t budget, std::int64_t myLv);
    // Nearest the player's level first, goods of one level in random order.
    static void sortByLevelGap(ShoppingList& candidates);
    // Moves candidates to the front, later steps from nearer the front, so that cheap near-level
    // goods are often but not always first.
    static void shuffle(ShoppingList& candidates);

private:
    // The product of c + 1 uniform draws.
    static double getRandom(int c);
};

}  // namespace orvo
