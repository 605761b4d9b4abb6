#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The item shop on one of its offers' kinds (2: the coin offers).
class ItemSaleWindow : public PendingWindow {
public:
    static constexpr int COIN_OFFERS = 2;

    ItemSaleWindow(int pw, int ph, int shopType) : PendingWindow(pw, ph, "the item shop"), shopType_(shopType) {}

    int shopType() const { return shopType_; }

private:
    int shopType_;
};

}  // namespace orvo
