#pragma once

#include <memory>

#include "app/ITickable.h"
#include "constant/ShopGuestMovement.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class ShopGuest;
class ShopGuestLog;
class ShopGuestOrderPanel;

// A customer of the farm's shop: it walks in along the main road, stands in the line with its
// order bubble over its head on its side of the line, and walks out again. Walking hides the
// bubble; the shop-guest queue shows it again where the guest stops.
class ShopGuestView : public ArmatureWalkerView, public ITickable {
public:
    static constexpr const char* STAND = ShopGuestMovement::STAND;
    // The guest stands in the middle of its cell.
    static constexpr double BODY_DROP = 25;
    // The balloon's bottom stands this far below the top of the guest's body.
    static constexpr double ORDER_ABOVE_BODY = 5;

    explicit ShopGuestView(std::shared_ptr<Block> block);

    std::shared_ptr<ShopGuest> shopGuest() const;
    std::shared_ptr<ShopGuestLog> shopGuestLog() const;
    bool inLine() const { return inLine_; }
    void setInLine(bool inLine) { inLine_ = inLine; }
    // The side of the bubble, 1 or -1.
    int pos() const { return pos_; }
    void setPos(int pos) { pos_ = pos; }
    // The order bubble; none before it is first shown.
    const std::shared_ptr<ShopGuestOrderPanel>& orderPanel() const { return orderPanel_; }

    void walkFront(int dirX = 1) override;
    void walkBack(int dirX = 1) override;
    // The bubble over the guest, its balloon mirrored on side -1; the guest becomes touchable.
    void showOrder(int pos = 1);
    void removed() override;
    void tick() override {}

private:
    void hideOrder();

    bool inLine_ = false;
    int pos_ = 1;
    std::shared_ptr<ShopGuestOrderPanel> orderPanel_;
};

}  // namespace orvo
