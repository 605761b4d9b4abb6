#pragma once

#include <string>

#include "log/Seller.h"

namespace orvo {

// A seller of the slot market for demos and their pictures: one slot in each look the seller window
// draws, so a single screen shows them all. No screen of the game opens the seller window; a demo
// opens it with this seller (WindowManager::openMarketSellerWindow).
class DemoSeller {
public:
    static constexpr int OPEN_SLOTS = 4;

    DemoSeller() = delete;

    // The player's seller: slot 1 on sale since now, 2 bought by another player, 3 left unsold for
    // 12 hours and so sold off, 4 empty, the rest locked. The goods are field crops of the tables,
    // priced at twice their worth. Null, with a warning, while the tables hold no field crop.
    static SellerPtr makeInEveryPhase(std::string playerID);
};

}  // namespace orvo
