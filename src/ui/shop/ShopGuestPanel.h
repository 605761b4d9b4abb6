#pragma once

#include <memory>

#include "log/object/ShopGuestLog.h"
#include "map/blockView/ShopGuestView.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The detail bar of a shop guest.
//
// To be filled with the shop guests: the guest's orders and rewards, and the skip and sell buttons.
class ShopGuestPanel : public BlockViewDetailPanel {
public:
    ShopGuestPanel(const std::shared_ptr<ShopGuestView>& shopGuestView, std::shared_ptr<ShopGuestLog> shopGuestLog)
        : BlockViewDetailPanel(shopGuestView), shopGuestLog_(std::move(shopGuestLog)) {}

    static std::shared_ptr<ShopGuestPanel> make(const std::shared_ptr<ShopGuestView>& shopGuestView,
                                                std::shared_ptr<ShopGuestLog> shopGuestLog) {
        return std::make_shared<ShopGuestPanel>(shopGuestView, std::move(shopGuestLog));
    }

    std::shared_ptr<ShopGuestView> shopGuestView() const { return viewAs<ShopGuestView>(); }
    const std::shared_ptr<ShopGuestLog>& shopGuestLog() const { return shopGuestLog_; }

private:
    std::shared_ptr<ShopGuestLog> shopGuestLog_;
};

}  // namespace orvo
