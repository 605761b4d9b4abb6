#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class ShopGuest;
class ShopGuestLog;

// A customer of the farm's shop: it walks in along the main road, stands in the line with its
// order bubble over its head, and walks out again.
//
// To be filled with the shop-guest queue: the order bubble (showOrder). Until then the guest stands.
class ShopGuestView : public ArmatureWalkerView, public ITickable {
public:
    static constexpr const char* STAND = "4";
    // The guest stands in the middle of its cell.
    static constexpr double BODY_DROP = 25;

    explicit ShopGuestView(std::shared_ptr<Block> block);

    std::shared_ptr<ShopGuest> shopGuest() const;
    std::shared_ptr<ShopGuestLog> shopGuestLog() const;
    bool inLine() const { return inLine_; }
    void setInLine(bool inLine) { inLine_ = inLine; }
    // The side of the bubble, 1 or -1.
    int pos() const { return pos_; }
    void setPos(int pos) { pos_ = pos; }

    void showOrder(int pos = 1) { pos_ = pos; }
    void tick() override {}

private:
    bool inLine_ = false;
    int pos_ = 1;
};

}  // namespace orvo
